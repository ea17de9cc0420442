/*
 * Builds RIFF/WAVE files in memory, malformed ones included, from a list of samples and a
 * WavFormat. MakeWav lays out the format chunk, any extra chunk and the data chunk, and leaves the
 * sample bytes to EncodeSamples. The data and RIFF sizes are taken from the finished strings, so
 * they match what was written even when a chunk is left out.
 */
#pragma once
// Builds WAV file bytes for tests.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testaudio {

// Writes the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
inline void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The defaults describe 16-bit mono PCM at 8000 Hz. Nothing is validated, so impossible values
// such as zero channels reach the header as given.
struct WavFormat {
    std::uint16_t format = 1;  ///< 1 PCM, 3 float, 0xFFFE extensible
    // Used only when format is 0xFFFE; it then decides how the samples are encoded.
    std::uint16_t subFormat = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    // Zero or more replaces the computed block size in the header, and the byte rate follows it; a
    // negative value means compute it. The sample bytes stay the same either way.
    std::int32_t blockAlignOverride = -1;
    // Must bring its own id, size and padding, since MakeWav appends it untouched.
    std::string extraChunk{};  ///< raw chunk bytes inserted between fmt and data
    bool omitFormat = false;
    bool omitData = false;
};

/// Encodes samples (interleaved, -1..1) in the given format.
inline std::string EncodeSamples(const std::vector<double>& samples, const WavFormat& format) {
    std::string out;
    std::uint16_t fmt = format.format == 0xFFFE ? format.subFormat : format.format;
    for (double x : samples) {
        if (fmt == 3 && format.bits == 32) {
            float f = static_cast<float>(x);
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            Put32(out, u);
        } else if (fmt == 3 && format.bits == 64) {
            std::uint64_t u;
            std::memcpy(&u, &x, 8);
            Put32(out, static_cast<std::uint32_t>(u));
            Put32(out, static_cast<std::uint32_t>(u >> 32));
        } else if (format.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0.5 rounds to 64 and is stored
            // as 192, -1.0 as 1.
            out += static_cast<char>(static_cast<int>(std::lround(x * 127.0)) + 128);
        } else if (format.bits == 16) {
            // Scaling by 32767 keeps 1.0 inside the 16-bit range. Integer formats do not clamp, so
            // samples must stay within -1..1.
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0))));
        } else if (format.bits == 24) {
            // Going through a signed value first gives two's complement bytes: -1.0 becomes
            // -8388607, stored as 01 00 80.
            auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(x * 8388607.0)));
            for (int i = 0; i < 3; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        } else {
            Put32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llround(x * 2147483647.0))));
        }
    }
    return out;
}

inline std::string MakeWav(const std::vector<double>& samples, const WavFormat& format = {}) {
    std::string body = "WAVE";
    if (!format.omitFormat) {
        bool ext = format.format == 0xFFFE;
        body += "fmt ";
        // The basic fields written below take 16 bytes; the extensible ones add 2 + 2 + 4 + 2 + 14
        // = 24.
        Put32(body, ext ? 40 : 16);
        Put16(body, format.format);
        Put16(body, format.channels);
        Put32(body, format.rate);
        std::uint16_t align = format.blockAlignOverride >= 0 ? static_cast<std::uint16_t>(format.blockAlignOverride)
                                                           : static_cast<std::uint16_t>(format.channels * format.bits / 8);
        Put32(body, format.rate * align);
        Put16(body, align);
        Put16(body, format.bits);
        if (ext) {
            Put16(body, 22);
            Put16(body, format.bits);
            Put32(body, 0);
            Put16(body, format.subFormat);
            // The explicit length is needed because the literal contains zero bytes, and a plain C
            // string would end at the first one.
            body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
    }
    body += format.extraChunk;
    if (!format.omitData) {
        std::string data = EncodeSamples(samples, format);
        body += "data";
        Put32(body, static_cast<std::uint32_t>(data.size()));
        body += data;
    }
    std::string out = "RIFF";
    // The RIFF size counts from "WAVE" onwards and leaves out the 8 bytes of the tag and the size
    // itself.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

/// A sine of `frames` frames (mono).
inline std::vector<double> Sine(int frames, double hz, int rate, double amplitude = 0.5) {
    std::vector<double> v(frames);
    for (int i = 0; i < frames; ++i) v[i] = amplitude * std::sin(2 * M_PI * hz * i / rate);
    return v;
}

}  // namespace testaudio
