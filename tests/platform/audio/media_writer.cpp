/*
 * Drives libavformat and libavcodec to write small AVI and MP3 files. A writer goes through Begin,
 * AddStream for each stream, WriteHeader, Encode for each frame, Encode with a null frame to
 * drain, and Finish; each step relies on the ones before it. A failing step stores a short text
 * through the caller's error pointer, if there is one, and returns false, which the two public
 * functions pass straight up. Pictures and tones are computed from the frame index or sample
 * position alone.
 */
#include "media_writer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace test_audio {

namespace {

struct Encoder {
    AVCodecContext* ctx = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&ctx); }
};

class Writer {
public:
    explicit Writer(std::string* error) : m_error(error) {}
    // Also runs after a failed step, so the file may or may not be open. avformat_free_context
    // does not close pb, hence the close before it.
    ~Writer() {
        if (m_out) {
            if (m_out->pb) avio_closep(&m_out->pb);
            avformat_free_context(m_out);
        }
        av_packet_free(&m_packet);
    }

    bool Begin(const std::string& path, const char* format) {
        if (avformat_alloc_output_context2(&m_out, nullptr, format, path.c_str()) < 0)
            return Fail("no muxer");
        m_packet = av_packet_alloc();
        m_path = path;
        return true;
    }

    bool AddStream(Encoder& e, AVCodecID id, const std::function<void(AVCodecContext*)>& setup) {
        const AVCodec* codec = avcodec_find_encoder(id);
        if (!codec) return Fail("no encoder");
        e.stream = avformat_new_stream(m_out, nullptr);
        e.ctx = avcodec_alloc_context3(codec);
        setup(e.ctx);
        // Containers that keep codec headers in their own header need this flag, and the encoder
        // reads it while opening, so it must be set before avcodec_open2.
        if (m_out->oformat->flags & AVFMT_GLOBALHEADER) e.ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(e.ctx, codec, nullptr) < 0) return Fail("encoder open");
        // Copied after opening, since the encoder may fill in extradata and other parameters only
        // then.
        avcodec_parameters_from_context(e.stream->codecpar, e.ctx);
        e.stream->time_base = e.ctx->time_base;
        return true;
    }

    bool WriteHeader() {
        if (avio_open(&m_out->pb, m_path.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot create file");
        return avformat_write_header(m_out, nullptr) >= 0 || Fail("header");
    }

    // A null frame starts draining: the encoder hands out the packets it still holds. One frame
    // may yield no packet, one or several, so the output is read in a loop.
    bool Encode(Encoder& e, const AVFrame* frame) {
        if (avcodec_send_frame(e.ctx, frame) < 0) return Fail("encode");
        while (avcodec_receive_packet(e.ctx, m_packet) == 0) {
            // avformat_write_header may have replaced the stream's time base, so timestamps are
            // converted from the encoder's units.
            av_packet_rescale_ts(m_packet, e.ctx->time_base, e.stream->time_base);
            m_packet->stream_index = e.stream->index;
            // The muxer takes over the packet's data and leaves m_packet blank, ready for the next
            // receive.
            if (av_interleaved_write_frame(m_out, m_packet) < 0) return Fail("write");
        }
        return true;
    }

    bool Finish() { return av_write_trailer(m_out) >= 0 || Fail("trailer"); }

    bool Fail(const char* what) {
        if (m_error) *m_error = what;
        return false;
    }

private:
    std::string* m_error;
    std::string m_path;
    AVFormatContext* m_out = nullptr;
    AVPacket* m_packet = nullptr;
};

struct FrameHolder {
    AVFrame* frame = av_frame_alloc();
    ~FrameHolder() { av_frame_free(&frame); }
};

bool AddPcmStream(Writer& w, Encoder& e, AVCodecID id, AVSampleFormat format, int rate) {
    return w.AddStream(e, id, [&](AVCodecContext* c) {
        c->sample_fmt = format;
        c->sample_rate = rate;
        av_channel_layout_default(&c->ch_layout, 1);
        c->time_base = AVRational{1, rate};
        c->bit_rate = 64000;
    });
}

// The phase follows pts + i, so blocks join without a jump: with 800 samples a block, the second
// starts at sin(0.05 * 800). With one channel, data[0] holds all samples in both the interleaved
// and the planar format.
bool EncodeTone(Writer& w, Encoder& e, int samples, std::int64_t pts) {
    FrameHolder f;
    f.frame->format = e.ctx->sample_fmt;
    f.frame->sample_rate = e.ctx->sample_rate;
    f.frame->nb_samples = samples;
    av_channel_layout_copy(&f.frame->ch_layout, &e.ctx->ch_layout);
    if (av_frame_get_buffer(f.frame, 0) < 0) return w.Fail("audio buffer");
    auto* s = reinterpret_cast<std::int16_t*>(f.frame->data[0]);
    for (int i = 0; i < samples; ++i) s[i] = std::int16_t(8000 * std::sin(0.05 * double(pts + i)));
    f.frame->pts = pts;
    return w.Encode(e, f.frame);
}

}  // namespace

bool WriteAvi(const std::string& path, const ClipRecipe& recipe, std::string* error) {
    Writer w(error);
    Encoder video, audio;
    constexpr int kRate = 8000;
    if (!w.Begin(path, "avi")) return false;
    if (!w.AddStream(video, AV_CODEC_ID_MPEG4, [&](AVCodecContext* c) {
            c->width = recipe.width;
            c->height = recipe.height;
            c->pix_fmt = AV_PIX_FMT_YUV420P;
            c->time_base = AVRational{1, recipe.fps};
            c->framerate = AVRational{recipe.fps, 1};
            c->gop_size = 1;
            c->max_b_frames = 0;
            c->bit_rate = 200000;
        }))
        return false;
    if (recipe.withSound && !AddPcmStream(w, audio, AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16, kRate))
        return false;
    if (!w.WriteHeader()) return false;
    // 8000 / 10 gives 800 samples per picture with the default recipe, so frame 3 has video pts 3
    // and audio pts 2400, both 0.3 s.
    const int samplesPerFrame = kRate / recipe.fps;
    for (int i = 0; i < recipe.frames; ++i) {
        FrameHolder f;
        f.frame->format = AV_PIX_FMT_YUV420P;
        f.frame->width = recipe.width;
        f.frame->height = recipe.height;
        if (av_frame_get_buffer(f.frame, 0) < 0) return w.Fail("video buffer");
        // Rows are filled one by one because linesize may be larger than the width.
        for (int y = 0; y < recipe.height; ++y)
            std::memset(f.frame->data[0] + y * f.frame->linesize[0], 30 + 40 * i, recipe.width);
        for (int p = 1; p < 3; ++p)
            for (int y = 0; y < recipe.height / 2; ++y)
                std::memset(f.frame->data[p] + y * f.frame->linesize[p], 128, recipe.width / 2);
        f.frame->pts = i;
        if (!w.Encode(video, f.frame)) return false;
        if (recipe.withSound && !EncodeTone(w, audio, samplesPerFrame, std::int64_t(i) * samplesPerFrame))
            return false;
    }
    if (!w.Encode(video, nullptr)) return false;
    if (recipe.withSound && !w.Encode(audio, nullptr)) return false;
    return w.Finish();
}

bool WriteMp3(const std::string& path, int durationMs, std::string* error) {
    Writer w(error);
    Encoder audio;
    constexpr int kRate = 22050;
    if (!w.Begin(path, "mp3")) return false;
    if (!AddPcmStream(w, audio, AV_CODEC_ID_MP3, AV_SAMPLE_FMT_S16P, kRate)) return false;
    if (!w.WriteHeader()) return false;
    const int frame = audio.ctx->frame_size > 0 ? audio.ctx->frame_size : 1152;
    // Widened before multiplying, as 22050 * durationMs leaves 32 bits above about 97 s. For 250
    // ms the total is 5512 samples; the loop sends full blocks, so the end is rounded up to a
    // block.
    const std::int64_t total = std::int64_t(kRate) * durationMs / 1000;
    for (std::int64_t pts = 0; pts < total; pts += frame)
        if (!EncodeTone(w, audio, frame, pts)) return false;
    if (!w.Encode(audio, nullptr)) return false;
    return w.Finish();
}

}  // namespace test_audio
