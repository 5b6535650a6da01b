// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace musicgen {
namespace {

// A fixed stream serial number: random serials would change the bytes.
constexpr int kSerial = 0x476c6d72;
// Frames handed to the encoder at a time, which bounds the analysis buffer it has to provide.
constexpr int kChunk = 4096;

// Packs packets into Ogg pages and writes them to a file it borrows: the caller opens and closes
// it. Copying is disabled because the stream state owns memory that the destructor frees.
class OggWriter {
public:
    explicit OggWriter(std::FILE* file) : file_(file) { ogg_stream_init(&stream_, kSerial); }
    ~OggWriter() { ogg_stream_clear(&stream_); }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    // libogg copies the packet's data, so the caller may reuse the packet at once.
    void packet(ogg_packet& p) { ogg_stream_packetin(&stream_, &p); }
    // Headers must end their own page; audio pages fill as they will.
    void flush()
    {
        while (ogg_stream_flush(&stream_, &page_) != 0)
            write();
    }
    void pages()
    {
        while (ogg_stream_pageout(&stream_, &page_) != 0)
            write();
    }
    bool ok() const { return ok_; }

private:
    // The page points into the stream's own memory, so it is written before the next page is asked
    // for. After a first failure ok_ stays false and the short circuit skips later writes.
    void write()
    {
        ok_ = ok_ && std::fwrite(page_.header, 1, static_cast<std::size_t>(page_.header_len), file_) ==
                         static_cast<std::size_t>(page_.header_len);
        ok_ = ok_ && std::fwrite(page_.body, 1, static_cast<std::size_t>(page_.body_len), file_) ==
                         static_cast<std::size_t>(page_.body_len);
    }
    std::FILE* file_;
    ogg_stream_state stream_{};
    ogg_page page_{};
    bool ok_ = true;
};

// Owns the four libvorbis states. Call start() once, and feed() only if it returned true.
class Encoder {
public:
    Encoder()
    {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder()
    {
        // Block and DSP state exist only after a successful start(); they are cleared before the
        // info they were built on.
        if (started_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(int sampleRate, float quality, const OggTags& tags, OggWriter& out)
    {
        // The 2 is the channel count, matching the two buffers filled in feed(). A refusal returns
        // before the DSP state is set up, so started_ stays false.
        if (vorbis_encode_init_vbr(&info_, 2, sampleRate, quality) != 0)
            return false;
        if (!tags.title.empty())
            vorbis_comment_add_tag(&comment_, "TITLE", tags.title.c_str());
        if (!tags.comment.empty())
            vorbis_comment_add_tag(&comment_, "COMMENT", tags.comment.c_str());
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        started_ = true;
        // Vorbis requires these three headers first and in this order.
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        out.packet(id);
        out.packet(comments);
        out.packet(codebooks);
        out.flush();
        return true;
    }

    // An empty span marks the end of the stream.
    void feed(const float* left, const float* right, int frames, OggWriter& out)
    {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, frames);
            std::copy(left, left + frames, buffer[0]);
            std::copy(right, right + frames, buffer[1]);
        }
        // A count of 0 tells libvorbis that the input has ended, so the loop below drains what it
        // still holds and marks the last packet.
        vorbis_analysis_wrote(&dsp_, frames);
        ogg_packet packet;
        // One feed may complete no block or several, as the encoder gathers samples until a block
        // is full.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here, because the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                out.packet(packet);
                out.pages();
            }
        }
    }

private:
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    bool started_ = false;
};

} // namespace

OggTags carolTags()
{
    return {"Good King Wenceslas", "Tune: Tempus adest floridum, Piae Cantiones 1582"};
}

bool writeOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, float quality, std::string& error)
{
    return writeOggVorbis(path, audio, sampleRate, quality, carolTags(), error);
}

bool writeOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, float quality, const OggTags& tags,
                    std::string& error)
{
    // Checked before the file is opened, since the loop below uses the left length to index both
    // channels.
    if (audio.left.size() != audio.right.size()) {
        error = "channels differ in length";
        return false;
    }
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot create " + temporary;
        return false;
    }
    bool ok = true;
    {
        // The inner scope frees the encoder and then the writer before the file is closed.
        OggWriter writer(file);
        Encoder encoder;
        if (!encoder.start(sampleRate, quality, tags, writer)) {
            ok = false;
            error = "the Vorbis encoder refused the settings";
        } else {
            const std::size_t frames = audio.left.size();
            // With 10000 frames the chunks are 4096, 4096 and 1808. Empty audio skips the loop and
            // still gets its headers and end mark.
            for (std::size_t at = 0; at < frames; at += kChunk) {
                const int n = static_cast<int>(std::min<std::size_t>(kChunk, frames - at));
                encoder.feed(audio.left.data() + at, audio.right.data() + at, n, writer);
            }
            encoder.feed(nullptr, nullptr, 0, writer);
            // Forces out anything not yet on a page; ok() is read after this so that the last
            // write counts too.
            writer.flush();
            ok = writer.ok();
            if (!ok)
                error = "cannot write " + temporary;
        }
    }
    // Closing can fail when buffered data does not reach the disk. The file is closed in either
    // case, but an earlier error message is kept.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = "cannot write " + temporary;
    }
    std::error_code ec;
    if (ok) {
        // The target path is first touched here, once the complete file is closed. The error_code
        // overload reports failure without throwing.
        std::filesystem::rename(temporary, path, ec);
        if (ec) {
            ok = false;
            error = "cannot rename " + temporary + " to " + path + ": " + ec.message();
        }
    }
    // Also covers a failed rename. The outcome of the removal is ignored so that error keeps the
    // original reason.
    if (!ok)
        std::filesystem::remove(temporary, ec);
    return ok;
}

} // namespace musicgen
