/*
 * Decodes a RIFF/WAVE byte string into interleaved float samples between -1 and 1. Decode walks
 * the chunk list, noting the format fields and where the sample bytes lie, and judges them only
 * after the walk, so the two chunks may come in either order. Sample then converts one value at a
 * time through the little-endian readers U32 and U16. Failures come back as a DecodeResult with
 * its error text set.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::uint32_t U32(const unsigned char* p) {
    // The top byte is made unsigned before the shift, since a value of 128 or more moved up by 24
    // would not fit a signed int. Assembling by bytes works on any host byte order and alignment.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

DecodeResult Fail(std::string why) {
    DecodeResult r;
    r.error = std::move(why);
    return r;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

float Sample(const unsigned char* p, std::uint16_t format, int bits) {
    if (format == kFloat) {
        if (bits == 32) {
            float f;
            std::uint32_t u = U32(p);
            std::memcpy(&f, &u, 4);
            return f;
        }
        std::uint64_t u = U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &u, 8);
        return static_cast<float>(d);
    }
    switch (bits) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 255 gives about 0.992. The
        // wider sizes are signed.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // The three bytes go into the upper part of the word so that their sign bit lands in
            // bit 31; the shift back by 8 then extends the sign. FF FF FF becomes -256, then -1.
            std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24));
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
    }
}

}  // namespace

DecodeResult WavReader::Decode(std::string_view bytes) {
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    // The size is tested first so that neither comparison reads past the end. The length stored in
    // bytes 4 to 7 is not used.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail("not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* samples = nullptr;
    std::size_t sampleBytes = 0;

    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const unsigned char* chunk = data + pos;
        std::uint32_t len = U32(chunk + 4);
        std::size_t body = pos + 8;
        // Cannot wrap below zero, because the loop condition guarantees a full 8-byte chunk
        // header.
        std::size_t avail = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (len < 16 || avail < 16) return Fail("format chunk too short");
            format = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            blockAlign = U16(data + body + 12);
            bits = U16(data + body + 14);
            if (format == kExtensible) {
                if (len < 40 || avail < 40) return Fail("extensible format chunk too short");
                format = U16(data + body + 24);  // first two bytes of the sub-format identifier
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = data + body;
            sampleBytes = len <= avail ? len : avail;  // a truncated file keeps what it holds
        }
        // A chunk that claims more than the file holds has no successor to find, so the walk ends
        // with what was gathered.
        if (len > avail) break;
        // A chunk of 5 bytes is followed by one pad byte, so the next header starts 6 bytes after
        // the body.
        pos = body + len + (len & 1u);  // chunks are padded to even sizes
    }

    if (!haveFormat) return Fail("no format chunk");
    if (!samples) return Fail("no data chunk");
    if (format != kPcm && format != kFloat) return Fail("unsupported sample format " + std::to_string(format));
    bool bitsOk = format == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!bitsOk) return Fail("unsupported sample size of " + std::to_string(bits) + " bits");
    if (channels < 1 || channels > 2) return Fail("unsupported channel count " + std::to_string(channels));
    if (rate < 1000 || rate > 384000) return Fail("unsupported sample rate " + std::to_string(rate));
    // 16-bit stereo must have blocks of 4 bytes. With channels and bits already checked, this also
    // guarantees a nonzero divisor for the frame count.
    if (blockAlign != channels * (bits / 8)) return Fail("block size does not match the format");

    DecodeResult r;
    r.pcm.sampleRate = static_cast<int>(rate);
    r.pcm.channels = channels;
    // Rounds down, dropping an incomplete last frame: 10 bytes in blocks of 4 make 2 frames.
    std::size_t frames = sampleBytes / blockAlign;
    r.pcm.samples.resize(frames * channels);
    int step = bits / 8;
    for (std::size_t i = 0; i < frames * channels; ++i) {
        float v = Sample(samples + i * step, format, bits);
        // The finite test comes before the clamp because a NaN would pass through it; infinities
        // become silence too, not full scale.
        r.pcm.samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;  // float files may hold anything
    }
    return r;
}

}  // namespace engine
