// Ogg Vorbis clips: any bytes decode to sound within [-1, 1] or to an error, never a crash or a read out of bounds.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/audio/OggReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RequireSound(engine::OggReader::Decode(fuzz::Text(data, size)));
    return 0;
}
