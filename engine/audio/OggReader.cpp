/*
 * Decodes a whole Ogg Vorbis file held in memory to interleaved floats. The vorbisfile library
 * pulls the bytes through the Read, Seek and Tell callbacks, which share one MemoryStream cursor.
 * Decode then copies block after block until the stream ends, and gives back either all the sound
 * or only an error.
 */
#include "engine/audio/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

struct MemoryStream {
    std::string_view bytes;
    std::size_t pos = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    std::size_t want = size * count;
    // Seek keeps pos within the size, so this subtraction cannot wrap; at the end it gives 0,
    // which reads as end of file.
    std::size_t n = std::min(want, s->bytes.size() - s->pos);
    std::memcpy(out, s->bytes.data() + s->pos, n);
    s->pos += n;
    return n / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->pos)
                                                                    : static_cast<ogg_int64_t>(s->bytes.size());
    ogg_int64_t to = base + offset;
    // The end itself is a valid target, since the library seeks there to learn the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes.size())) return -1;
    s->pos = static_cast<std::size_t>(to);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->pos); }

DecodeResult Fail(std::string why) {
    DecodeResult r;
    r.error = std::move(why);
    return r;
}

}  // namespace

DecodeResult OggReader::Decode(std::string_view bytes) {
    MemoryStream stream{bytes};
    OggVorbis_File file;
    // No close callback: the bytes belong to the caller.
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    // A failed open needs no ov_clear, but every return after this point does.
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return Fail("not an Ogg Vorbis stream");

    DecodeResult r;
    vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        // Copied first because ov_clear frees what info points to.
        int ch = info ? info->channels : 0;
        ov_clear(&file);
        return Fail("unsupported channel count " + std::to_string(ch));
    }
    r.pcm.sampleRate = static_cast<int>(info->rate);
    r.pcm.channels = info->channels;
    ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total counts frames, hence the factor; it is only a reservation, and an unknown
    // (negative) total skips it.
    if (total > 0) r.pcm.samples.reserve(static_cast<std::size_t>(total) * info->channels);

    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
        if (n < 0) {
            ov_clear(&file);
            return Fail("damaged Ogg Vorbis data");
        }
        // A chained file can change format at a section boundary, while PcmData holds a single
        // rate and channel count.
        vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != r.pcm.channels || now->rate != r.pcm.sampleRate) {
            ov_clear(&file);
            return Fail("chained streams of different formats are not supported");
        }
        // The library returns one array per channel; stereo is woven into L0 R0 L1 R1.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < r.pcm.channels; ++c) {
                float v = pcm[c][i];
                // Lossy decoding can overshoot full scale, so samples are clamped; std::clamp
                // would pass NaN on, so non-finite values become 0 first.
                r.pcm.samples.push_back(std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f);
            }
    }
    ov_clear(&file);
    return r;
}

}  // namespace engine
