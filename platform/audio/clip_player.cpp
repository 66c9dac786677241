/*
 * Decodes an AVI clip into surfaces and queues its sound, paced by a clock that the caller passes
 * in. Open builds a complete State, including one frame decoded ahead, and installs it only if
 * every required step succeeded. NextFrame starts the clock and the sound on its first call, then
 * moves pending pictures into current as they fall due. The file is read only while DecodeNext
 * looks for another picture, so sound packets are decoded and queued along the way.
 */
#include "platform/audio/clip_player.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace plat {

namespace {

// Frame sizes beyond this come only from a damaged header; refusing them keeps
// a bad file from asking for gigabytes.
constexpr int kMaxSide = 4096;
// Stays in force when the stream gives no usable rate; a frame then lasts 40 ms.
constexpr double kDefaultFrameRate = 25.0;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// These FFmpeg functions take the pointer's address and null it. Here that touches only the
// parameter's copy, which is enough because unique_ptr gives up its own.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

// Returns null with the reason in error on failure. The context is owned from the moment it is
// allocated, so the early returns free it.
std::unique_ptr<AVCodecContext, CodecCloser> OpenDecoder(const AVStream* stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        error = "no decoder for its format";
        return nullptr;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) {
        error = "decoder set-up failed";
        return nullptr;
    }
    // The codec parameters do not carry the stream's time base, so the decoder is told separately
    // which unit the packet timestamps use.
    ctx->pkt_timebase = stream->time_base;
    const int rc = avcodec_open2(ctx.get(), codec, nullptr);
    if (rc < 0) {
        error = "decoder failed: " + AvError(rc);
        return nullptr;
    }
    return ctx;
}

// The clip's sound: decoded frames resampled to 16-bit and queued on an SDL
// device, which starts when the clip's clock does.
class ClipSound {
public:
    // The device has to be closed before the audio subsystem is released. SDL counts subsystem
    // starts, so this gives back only the one made in Open.
    ~ClipSound() {
        if (m_device != 0) SDL_CloseAudioDevice(m_device);
        if (m_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False makes the caller drop the sound and play the clip without it. True with m_device still
    // 0 means that the track decodes but nothing is heard.
    bool Open(const AVStream* stream) {
        std::string ignored;
        m_decoder = OpenDecoder(stream, ignored);
        if (!m_decoder || m_decoder->sample_rate <= 0 || m_decoder->ch_layout.nb_channels <= 0) return false;
        // Mono stays mono and anything wider is mixed down: a track of 6 channels comes out as 2.
        const int channels = std::min(2, m_decoder->ch_layout.nb_channels);
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels);
        SwrContext* swr = nullptr;
        if (swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_S16, m_decoder->sample_rate, &m_decoder->ch_layout,
                                m_decoder->sample_fmt, m_decoder->sample_rate, 0, nullptr) < 0)
            return false;
        // Owned before swr_init, so that a failure there still frees it.
        m_resample.reset(swr);
        if (swr_init(swr) < 0) return false;
        m_channels = channels;
        m_frame.reset(av_frame_alloc());
        if (!m_frame) return false;
        m_sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_sdlAudio) return true;  // a sound track, but nowhere to play it
        SDL_AudioSpec want{};
        want.freq = m_decoder->sample_rate;
        want.format = AUDIO_S16SYS;
        want.channels = std::uint8_t(channels);
        want.samples = 1024;
        // With no callback in the spec the device takes its data from SDL_QueueAudio. Passing no
        // obtained spec makes SDL convert to whatever the hardware wants, so the resampler's
        // output format stays valid. The device opens paused and stays so until Start.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        return true;
    }

    void Start() {
        if (m_device != 0) SDL_PauseAudioDevice(m_device, 0);
    }

    void Decode(const AVPacket* packet) {
        if (!m_decoder || avcodec_send_packet(m_decoder.get(), packet) < 0) return;
        while (avcodec_receive_frame(m_decoder.get(), m_frame.get()) == 0) {
            // An upper bound on the samples per channel, counting those the resampler still holds.
            // For 1152 stereo samples the buffer is 1152 * 2 * 2 = 4608 bytes; only the part
            // really converted is queued.
            const int room = swr_get_out_samples(m_resample.get(), m_frame->nb_samples);
            if (room > 0) {
                m_buffer.resize(std::size_t(room) * std::size_t(m_channels) * 2);
                std::uint8_t* out = m_buffer.data();
                const int got = swr_convert(m_resample.get(), &out, room,
                                            const_cast<const std::uint8_t**>(m_frame->extended_data),
                                            m_frame->nb_samples);
                if (got > 0 && m_device != 0)
                    SDL_QueueAudio(m_device, m_buffer.data(), Uint32(got * m_channels * 2));
            }
            av_frame_unref(m_frame.get());
        }
    }

private:
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    std::unique_ptr<SwrContext, ResampleFreer> m_resample;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    std::vector<std::uint8_t> m_buffer;
    int m_channels = 0;
    bool m_sdlAudio = false;
    SDL_AudioDeviceID m_device = 0;
};

}  // namespace

struct ClipPlayer::State {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> video;
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    std::unique_ptr<AVFrame, FrameFreer> frame;
    std::unique_ptr<AVPacket, PacketFreer> packet;
    std::unique_ptr<ClipSound> sound;
    int videoIndex = -1;
    int audioIndex = -1;
    AVRational timeBase{1, 1};
    double frameRate = kDefaultFrameRate;
    // The first timestamp seen; frame times are measured from it, so a clip whose timestamps start
    // late still begins at 0 ms.
    std::int64_t firstPts = AV_NOPTS_VALUE;
    std::int64_t decoded = 0;  // frames decoded so far, for clips without timestamps
    // Set once the decoder has been told that no more packets come. From then on DecodeNext only
    // collects the frames still inside it.
    bool flushed = false;

    // The picture handed out by NextFrame. Convert writes only to pending, so decoding ahead does
    // not disturb it until the two are swapped.
    Surface current;
    std::int64_t currentMs = 0;
    bool haveCurrent = false;
    Surface pending;
    std::int64_t pendingMs = 0;
    bool havePending = false;

    bool started = false;
    std::int64_t startMs = 0;

    std::int64_t FrameMs() const { return std::max<std::int64_t>(1, std::llround(1000.0 / frameRate)); }
    bool DecodeNext();
    bool Convert();
};

// Scales the decoded frame into pending and works out when it is due. False leaves the frame to be
// skipped.
bool ClipPlayer::State::Convert() {
    const int w = video->width;
    const int h = video->height;
    // The size checked in Open is only the one known at the start; a stream can change it midway,
    // so each frame is checked again.
    if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxSide || frame->height > kMaxSide)
        return false;
    // sws_getCachedContext either returns the context it was given or frees it and makes a new
    // one. Hence release(): with get(), the unique_ptr would free it a second time.
    scale.reset(sws_getCachedContext(scale.release(), frame->width, frame->height,
                                     AVPixelFormat(frame->format), w, h, AV_PIX_FMT_BGRA, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr));
    if (!scale) return false;
    if (pending.Width() != w || pending.Height() != h) pending = Surface(w, h);
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(pending.Data()), nullptr, nullptr, nullptr};
    const int dstStride[4] = {w * 4, 0, 0, 0};
    if (sws_scale(scale.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride) != h)
        return false;
    // Video has no transparency; the surface holds opaque pixels whatever the scaler wrote.
    for (int y = 0; y < h; ++y)
        for (Pixel *p = pending.Row(y), *end = p + w; p != end; ++p) *p |= 0xFF000000u;

    const std::int64_t pts = frame->best_effort_timestamp;
    if (pts != AV_NOPTS_VALUE && firstPts == AV_NOPTS_VALUE) firstPts = pts;
    // With a time base of 1/25 and firstPts 2, a pts of 5 gives 120 ms. Without timestamps at 25
    // frames a second, the third frame (decoded is 2) gets 80 ms.
    pendingMs = pts != AV_NOPTS_VALUE ? av_rescale_q(pts - firstPts, timeBase, AVRational{1, 1000})
                                      : decoded * FrameMs();
    ++decoded;
    return true;
}

// Asks the decoder for a frame first and reads a packet only when it has none, since one packet
// may yield several frames or none at all. False means that no further picture will come.
bool ClipPlayer::State::DecodeNext() {
    for (;;) {
        int rc = avcodec_receive_frame(video.get(), frame.get());
        if (rc == 0) {
            const bool ok = Convert();
            av_frame_unref(frame.get());
            if (ok) return true;
            continue;  // a frame we cannot show is skipped
        }
        // EAGAIN is the decoder asking for more input; any other code is its end or an error.
        // After the flush there is no more input to give.
        if (rc != AVERROR(EAGAIN) || flushed) return false;
        rc = av_read_frame(format.get(), packet.get());
        if (rc < 0) {
            // The end of the file, or of what is left of a damaged one: drain the decoder.
            avcodec_send_packet(video.get(), nullptr);
            flushed = true;
            continue;
        }
        if (packet->stream_index == videoIndex) {
            avcodec_send_packet(video.get(), packet.get());  // a damaged packet is dropped
        } else if (packet->stream_index == audioIndex && sound) {
            sound->Decode(packet.get());
        }
        av_packet_unref(packet.get());
    }
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Close() {
    m_state.reset();
}

// The previous clip is closed first, so a failed Open leaves the player empty, not on the old
// clip.
bool ClipPlayer::Open(const std::string& path, std::string* error) {
    Close();
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot play clip " + path + ": " + why;
        return false;
    };
    auto state = std::make_unique<State>();
    // Only AVI, and only from a local file: other demuxers may follow links
    // inside a file to further files or to the network.
    const AVInputFormat* avi = av_find_input_format("avi");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as a protocol name. The call
    // leaves unused entries in options, so they are freed whether it succeeds or not.
    int rc = avformat_open_input(&raw, ("file:" + path).c_str(), avi, &options);
    av_dict_free(&options);
    if (rc < 0) return fail(AvError(rc));
    // On failure avformat_open_input frees the context itself, so ownership begins only here.
    state->format.reset(raw);
    rc = avformat_find_stream_info(raw, nullptr);
    if (rc < 0) return fail(AvError(rc));

    state->videoIndex = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (state->videoIndex < 0) return fail("no video in it");
    AVStream* stream = raw->streams[state->videoIndex];
    std::string why;
    state->video = OpenDecoder(stream, why);
    if (!state->video) return fail(why);
    if (state->video->width <= 0 || state->video->height <= 0 || state->video->width > kMaxSide ||
        state->video->height > kMaxSide)
        return fail("bad frame size");
    state->timeBase = stream->time_base;
    const AVRational rate = av_guess_frame_rate(raw, stream, nullptr);
    // Higher rates would give frames shorter than the clock's one millisecond, so the default is
    // kept for them.
    if (rate.num > 0 && rate.den > 0 && av_q2d(rate) <= 1000.0) state->frameRate = av_q2d(rate);

    state->audioIndex = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, state->videoIndex, nullptr, 0);
    if (state->audioIndex >= 0) {
        state->sound = std::make_unique<ClipSound>();
        if (!state->sound->Open(raw->streams[state->audioIndex])) state->sound.reset();
    }

    state->frame.reset(av_frame_alloc());
    state->packet.reset(av_packet_alloc());
    if (!state->frame || !state->packet) return fail("out of memory");
    // The sound must be open by now: this call may already pass sound packets to it, and they wait
    // in the paused device's queue until the first NextFrame.
    if (!state->DecodeNext()) return fail("no frame could be decoded");
    state->havePending = true;
    m_state = std::move(state);
    return true;
}

// A default ClipStep is returned both when no clip is open and once the last frame has had its
// time. Otherwise the step points at current, which later calls overwrite and Close destroys.
ClipStep ClipPlayer::NextFrame(std::int64_t nowMs) {
    if (!m_state) return {};
    State& s = *m_state;
    // The clock starts at the first call, not in Open, so time spent between the two skips no
    // frames.
    if (!s.started) {
        s.started = true;
        s.startMs = nowMs;
        if (s.sound) s.sound->Start();
    }
    const std::int64_t elapsed = nowMs - s.startMs;
    // The first picture is shown at once whatever its timestamp, so there is always something to
    // point at while waiting.
    if (s.havePending && (!s.haveCurrent || s.pendingMs <= elapsed)) {
        // Frames whose time has already passed are skipped to keep up with the clock.
        do {
            // With frames due at 40, 80 and 120 ms and 100 ms elapsed, the loop passes over 40,
            // shows 80 and leaves 120 pending.
            std::swap(s.current, s.pending);
            s.currentMs = s.pendingMs;
            s.haveCurrent = true;
            s.havePending = s.DecodeNext();
        } while (s.havePending && s.pendingMs <= elapsed);
        return {ClipStep::Kind::Frame, &s.current};
    }
    // The last picture keeps its full duration: shown for 960 ms at 25 frames a second, the clip
    // ends at 1000 ms.
    if (!s.havePending && elapsed >= s.currentMs + s.FrameMs()) return {};
    return {ClipStep::Kind::Wait, &s.current};
}

int ClipPlayer::Width() const {
    return m_state ? m_state->video->width : 0;
}
int ClipPlayer::Height() const {
    return m_state ? m_state->video->height : 0;
}
double ClipPlayer::FrameRate() const {
    return m_state ? m_state->frameRate : 0.0;
}
bool ClipPlayer::HasSound() const {
    // True also when the track decodes but no audio device could be opened.
    return m_state && m_state->sound;
}

}  // namespace plat
