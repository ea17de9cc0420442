#pragma once
// Reader of Ogg Vorbis files.

#include <string_view>

#include "engine/audio/PcmData.h"

namespace engine {

class OggReader {
public:
    static DecodeResult Decode(std::string_view bytes);
};

}  // namespace engine
