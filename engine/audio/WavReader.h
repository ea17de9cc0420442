#pragma once
// Reader of RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32 or 64 bits, plain or
// in the extensible format.

#include <string_view>

#include "engine/audio/PcmData.h"

namespace engine {

class WavReader {
public:
    static DecodeResult Decode(std::string_view bytes);
};

}  // namespace engine
