/*
 * Encodes float channels into an Ogg Vorbis file held in memory. Samples enter the Vorbis analysis
 * in chunks, come out as packets, go into an Ogg stream and leave it as pages appended to the
 * result. Encoder owns the library states these steps share, and nothing may be encoded unless its
 * ready flag is set. The three header packets go in first, then the audio, then a zero-length
 * write that ends the stream.
 */
#include "sound/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace sound {

namespace {

// The encoder's states, cleared in the reverse order of their set-up.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Tells the destructor whether dsp, block and stream were ever initialised.
    bool ready = false;

    Encoder(int channels, int rate, float quality, double lowpassKHz, std::uint32_t serial) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        // An early return still completes the constructor, so the destructor runs and clears info
        // and comment after a refusal.
        if (vorbis_encode_setup_vbr(&info, channels, rate, quality) != 0) return;
        // The cut-off has to be set before vorbis_encode_setup_init, which fixes the settings.
        if (lowpassKHz > 0 && vorbis_encode_ctl(&info, OV_ECTL_LOWPASS_SET, &lowpassKHz) != 0) return;
        if (vorbis_encode_setup_init(&info) != 0) return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // The mask keeps the serial non-negative as an int: 0x80000001 becomes 1.
        ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));
        ready = true;
    }
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Encodes what the analysis has buffered and writes every full page.
void drain(Encoder& e, std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    // A block comes out only when enough samples are buffered, so a call may write nothing and
    // leave them for the next one.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) append(out, page);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> oggFile(const Channels& channels, int rate, float quality, double lowpassKHz,
                                  std::uint32_t serial) {
    Encoder e(static_cast<int>(channels.size()), rate, quality, lowpassKHz, serial);
    if (!e.ready || channels.empty()) return {};
    std::vector<std::uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) append(out, page);  // audio starts on a page of its own

    constexpr std::size_t kChunk = 4096;
    std::size_t length = channels[0].size();
    for (std::size_t at = 0; at < length; at += kChunk) {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
        std::size_t n = std::min(kChunk, length - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (std::size_t c = 0; c < channels.size(); ++c)
            std::copy_n(channels[c].begin() + static_cast<std::ptrdiff_t>(at), n, buffer[c]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // A count of 0 marks the end of the stream; the drain after it fetches the blocks still held
    // back.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) append(out, page);
    return out;
}

}  // namespace sound
