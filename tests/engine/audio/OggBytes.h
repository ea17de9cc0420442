/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream held in a string. Samples pass
 * through Vorbis analysis into packets, the packets go into an Ogg stream, and finished pages are
 * appended to the output. The three header packets come first, then audio in blocks until the end
 * of the stream is reached.
 */
#pragma once
// Encodes samples as Ogg Vorbis for tests (through libvorbisenc).

#include <vorbis/vorbisenc.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace testaudio {

/// `samples` interleaved, `channels` 1 or 2.
inline std::string MakeOgg(const std::vector<float>& samples, int channels, int rate, float quality = 0.4f) {
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder refuses give an empty string, which callers can test for.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // The flush below pushes the headers out even if they do not fill a page, because Vorbis audio
    // has to begin on a fresh page.
    auto put = [&] { out.append(reinterpret_cast<char*>(og.header), og.header_len).append(reinterpret_cast<char*>(og.body), og.body_len); };
    while (ogg_stream_flush(&os, &og) != 0) put();

    long frames = static_cast<long>(samples.size() / channels);
    long done = 0;
    bool eos = false;
    while (!eos) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass finds n at 0 and signals the end.
        long n = std::min(1024L, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = samples[(done + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            // Zero frames means end of input: the encoder then releases its remaining blocks and
            // marks the last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    put();
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // Sends out packets still waiting for a full page, and ends the loop even if no page
        // carried the end flag.
        if (n <= 0 && !eos) {
            while (ogg_stream_flush(&os, &og) != 0) {
                put();
                if (ogg_page_eos(&og)) eos = true;
            }
            eos = true;
        }
    }
    // The info struct goes last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace testaudio
