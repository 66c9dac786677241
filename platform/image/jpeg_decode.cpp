/*
 * Decodes JPEG data from memory or a file into a PixelImage through libjpeg. DecodeJpeg installs
 * the error callbacks and owns the decoder state, while DecodeWith runs the library calls in their
 * required order. A fatal error or warning inside libjpeg jumps back to the setjmp in DecodeWith,
 * which reports it as an ordinary failure. On failure the output image is cleared.
 */
#include "platform/image/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

namespace plat {
namespace {

// libjpeg reports fatal errors through error_exit, whose default ends the
// process; ours jumps back into DecodeJpeg with the library's message.
struct ErrorManager {
    // Must stay the first member: OnError casts libjpeg's pointer to this base back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Must not return, since libjpeg does not expect error_exit to come back. The message is formatted
// first because the jump abandons the library's call.
void OnError(j_common_ptr info) {
    auto* mgr = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, mgr->message);
    std::longjmp(mgr->jump, 1);
}

// Warnings (such as a premature end of data, which libjpeg pads with grey)
// are treated as errors: a damaged image is not shown half-drawn.
void OnMessage(j_common_ptr info, int level) {
    // Negative levels are warnings; trace messages have levels of 0 and up and are dropped.
    if (level < 0) OnError(info);
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Everything that must survive the longjmp lives outside the jumping frame.
struct DecodeState {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    bool created = false;
    ~DecodeState() {
        // Runs on success and failure alike, but only once the decoder has been created.
        if (created) jpeg_destroy_decompress(&info);
    }
};

// The jump skips destructors, so no local object that needs one may be alive here across a libjpeg
// call. The error strings are temporaries that are gone before the next call.
bool DecodeWith(DecodeState& st, std::span<const std::uint8_t> bytes, PixelImage& out, std::string* error) {
    if (setjmp(st.err.jump)) {
        out.Clear();
        SetError(error, std::string("corrupt JPEG: ") + st.err.message);
        return false;
    }
    jpeg_create_decompress(&st.info);
    st.created = true;
    jpeg_mem_src(&st.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&st.info, TRUE) != JPEG_HEADER_OK) {
        SetError(error, "not a JPEG image");
        return false;
    }
    if (st.info.num_components != 1 && st.info.num_components != 3) {
        SetError(error,
                 "JPEG with " + std::to_string(st.info.num_components) + " channels (1 or 3 expected)");
        return false;
    }
    // Checked before decompression starts, so an oversized header is refused before libjpeg sets
    // up its working buffers.
    if (st.info.image_width > unsigned(PixelImage::kMaxSide) ||
        st.info.image_height > unsigned(PixelImage::kMaxSide)) {
        SetError(error, "JPEG of " + std::to_string(st.info.image_width) + "x" +
                            std::to_string(st.info.image_height) + " is too large");
        return false;
    }
    // Has to come between reading the header, which sets a default output colour space, and
    // starting decompression, which fixes it. Grey input is expanded to three channels as well.
    st.info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&st.info);
    const int w = int(st.info.output_width);
    const int h = int(st.info.output_height);
    if (!out.Allocate(w, h, 3, 4)) {
        SetError(error, "JPEG of " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
        return false;
    }
    while (st.info.output_scanline < st.info.output_height) {
        // libjpeg writes straight into the image row; output_scanline advances with each row read
        // and so selects the next one.
        JSAMPROW row = out.Row(int(st.info.output_scanline));
        if (jpeg_read_scanlines(&st.info, &row, 1) != 1) {
            out.Clear();
            SetError(error, "JPEG data ends early");
            return false;
        }
    }
    // Can still raise an error or warning, in which case the jump clears an image whose rows were
    // all read.
    jpeg_finish_decompress(&st.info);
    return true;
}

}  // namespace

bool DecodeJpeg(std::span<const std::uint8_t> bytes, PixelImage& out, std::string* error) {
    out.Clear();
    if (bytes.empty()) {
        SetError(error, "empty JPEG data");
        return false;
    }
    DecodeState st;
    // The error manager must be in place before the decoder is created, because creation already
    // reports failures through it.
    st.info.err = jpeg_std_error(&st.err.base);
    st.err.base.error_exit = OnError;
    st.err.base.emit_message = OnMessage;
    st.err.message[0] = '\0';
    const bool ok = DecodeWith(st, bytes, out, error);
    if (!ok) out.Clear();
    return ok;
}

// An empty file passes through as an empty buffer and fails in DecodeJpeg.
bool DecodeJpegFile(const std::string& path, PixelImage& out, std::string* error) {
    out.Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path);
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + path);
        return false;
    }
    return DecodeJpeg(bytes, out, error);
}

}  // namespace plat
