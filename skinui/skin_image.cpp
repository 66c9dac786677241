/*
 * Holds a decoded picture with its channel order and draws it through a platform surface converted
 * on demand. Loaders start with Release(), decode into a temporary and move the result in, so a
 * failed load leaves the image empty. Pictures with a mask and shadows become four-channel
 * premultiplied images in Rgb order, while plain JPEGs and solid fills stay in Bgr order. Drawing
 * and BlendInto() choose their method by the channel count. A region of interest, also set by some
 * operations as a side effect, limits what later operations such as Invert() and resampling work
 * on.
 */
#include "skinui/skin_image.h"

#include <algorithm>
#include <cstdio>

#include "platform/image/jpeg_decode.h"
#include "platform/res/path_resolve.h"
#include "platform/res/program_module.h"

namespace {

// Shared by all images in the process; AlphaDraw() reads it at each call.
bool g_oldWindows = false;

void PrintMissing(const std::string& name) {
    std::fprintf(stderr, "korvendal: missing image %s\n", name.c_str());
}

CSkinImage::MissingResourceNotice g_missingNotice = PrintMissing;

// Without the limit the later cast to a byte would wrap: 300 would become 44 instead of 255.
int ClampAlpha(int alpha) {
    return std::clamp(alpha, 0, 255);
}

}  // namespace

void CSkinImage::SetOldWindows(bool on) {
    g_oldWindows = on;
}
bool CSkinImage::IsOldWindows() {
    return g_oldWindows;
}
void CSkinImage::SetMissingResourceNotice(MissingResourceNotice notice) {
    // Null brings back the default, so Decode() can call the pointer without a check.
    g_missingNotice = notice ? notice : PrintMissing;
}

void CSkinImage::Release() {
    m_image.Clear();
    m_order = plat::ChannelOrder::Bgr;
    m_surface = plat::Surface();
    Changed();
}

// Converts only when the cached surface is out of date. The reference is to that cache, so its
// contents are replaced after a later change to the image.
const plat::Surface& CSkinImage::GetSurface() const {
    if (!m_surfaceValid) {
        m_surface = plat::ToSurface(m_image, m_order);
        m_surfaceValid = true;
    }
    return m_surface;
}

// Leaves the image itself untouched and writes to out only. A missing resource goes to the notice
// and a broken one to standard error, while a file that cannot be decoded is reported only by the
// result.
bool CSkinImage::Decode(const char* name, const plat::ResourceModule* module, bool fromResource,
                        plat::PixelImage& out) const {
    if (!name) return false;
    std::string error;
    if (!fromResource) {
        const auto path = plat::ResolvePath(name);
        // When the path cannot be resolved, the name is tried as given.
        return plat::DecodeJpegFile(path ? *path : std::string(name), out, &error);
    }
    const plat::ResourceModule& from = module ? *module : plat::ProgramModule();
    const auto bytes = from.Find("jpeg", name);
    if (!bytes) {
        g_missingNotice(name);
        return false;
    }
    if (!plat::DecodeJpeg(*bytes, out, &error)) {
        std::fprintf(stderr, "korvendal: image %s: %s\n", name, error.c_str());
        return false;
    }
    return true;
}

bool CSkinImage::LoadJpeg(const char* name, const plat::ResourceModule* module, bool fromResource) {
    // Also sets the order back to Bgr, which is how the decoded pixels are then read.
    Release();
    plat::PixelImage decoded;
    if (!Decode(name, module, fromResource, decoded)) return false;
    m_image = std::move(decoded);
    return true;
}

bool CSkinImage::LoadJpegResource(const char* name, const plat::ResourceModule* module) {
    return LoadJpeg(name, module, true);
}

// Colour channels 3, 2, 1 of colourRect become 1, 2, 3 of a new composed
// image, channel 1 of the mask its alpha; then scaling and premultiplication.
bool CSkinImage::BuildComposed(const plat::PixelImage& colour, const plat::Rect& colourRect,
                               const plat::PixelImage& mask, int alpha) {
    plat::PixelImage composed;
    if (!composed.Allocate(colourRect.Width(), colourRect.Height(), 4, 8)) return false;
    const plat::Point origin{0, 0};
    if (!plat::CopyBlock(colour, colourRect, 3, composed, origin, 1) ||
        !plat::CopyBlock(colour, colourRect, 2, composed, origin, 2) ||
        !plat::CopyBlock(colour, colourRect, 1, composed, origin, 3) ||
        !plat::CopyBlock(mask, mask.Bounds(), 1, composed, origin, 4))
        return false;
    // The alpha is scaled before premultiplying so that the colours match the final value: colour
    // 200 under a full mask with alpha 128 ends near 100.
    if (alpha < 255 && !plat::ScaleChannel(composed, composed.Bounds(), 4, ClampAlpha(alpha))) return false;
    plat::PremultiplyAlpha(composed);
    m_image = std::move(composed);
    m_order = plat::ChannelOrder::Rgb;
    Changed();
    return true;
}

bool CSkinImage::LoadWithMask(const char* colourName, const char* maskName, int alpha,
                              const plat::ResourceModule* module) {
    Release();
    plat::PixelImage colour, mask;
    if (!Decode(colourName, module, true, colour) || !Decode(maskName, module, true, mask)) return false;
    // The mask must cover the picture exactly; anything else is a broken skin.
    if (colour.Width() != mask.Width() || colour.Height() != mask.Height()) {
        std::fprintf(stderr, "korvendal: mask %s does not match image %s\n", maskName, colourName);
        return false;
    }
    return BuildComposed(colour, colour.Bounds(), mask, alpha);
}

bool CSkinImage::CutWithMask(CSkinImage* sheet, CSkinImage* mask, int x, int y) {
    // Tested before Release(), which would otherwise empty the very picture to be cut from. In
    // this case the image keeps its contents.
    if (sheet == this || mask == this) return false;
    Release();
    if (!sheet || !mask || sheet->IsEmpty() || mask->IsEmpty()) return false;
    // The mask gives the size of the cut: a 30 by 40 mask at x 10, y 20 takes the area from (10,
    // 20) to (40, 60). A cut reaching outside the sheet is refused, not clipped.
    const plat::Rect cut = plat::Rect::FromSize(x, y, mask->m_image.Width(), mask->m_image.Height());
    if (cut.left < 0 || cut.top < 0 || cut.right > sheet->m_image.Width() ||
        cut.bottom > sheet->m_image.Height())
        return false;
    if (!BuildComposed(sheet->m_image, cut, mask->m_image, 255)) return false;
    // The sheet remembers the cut as its region of interest, so later operations on the sheet that
    // use the region start from this area.
    sheet->m_image.SetRoi(0, cut);
    return true;
}

bool CSkinImage::LoadShadow(const char* name, int alpha, const plat::ResourceModule* module, bool invert) {
    Release();
    plat::PixelImage grey;
    if (!Decode(name, module, true, grey)) return false;
    plat::PixelImage shadow;
    if (!shadow.Allocate(grey.Width(), grey.Height(), 4, 8)) return false;  // zeroed: black
    if (!plat::CopyBlock(grey, grey.Bounds(), 1, shadow, {0, 0}, 4)) return false;
    // Inversion must come before scaling: grey 55 becomes 200 and, with alpha 128, about 100. The
    // other order would give about 228.
    if (invert) plat::InvertChannel(shadow, shadow.Bounds(), 4);
    if (alpha < 255) plat::ScaleChannel(shadow, shadow.Bounds(), 4, ClampAlpha(alpha));
    plat::PremultiplyAlpha(shadow);
    m_image = std::move(shadow);
    m_order = plat::ChannelOrder::Rgb;
    Changed();
    return true;
}

bool CSkinImage::CreateSolid(int width, int height, std::uint32_t colour) {
    Release();
    plat::PixelImage solid;
    if (!solid.Allocate(width, height, 3, 4)) return false;
    const plat::Rect all = solid.Bounds();
    // Channel 1 takes bits 16 to 23: 0x112233 stores 0x11, 0x22 and 0x33 in channels 1, 2 and 3.
    // In Bgr order the first of these is blue.
    plat::FillChannel(solid, all, 1, std::uint8_t(colour >> 16));
    plat::FillChannel(solid, all, 2, std::uint8_t(colour >> 8));
    plat::FillChannel(solid, all, 3, std::uint8_t(colour));
    m_image = std::move(solid);
    m_order = plat::ChannelOrder::Bgr;
    return true;
}

// A size of -1 keeps that side of the source; zero and other negative sizes are refused. At an
// unchanged size the whole picture is copied, but a real resize stretches only the region of
// interest.
bool CSkinImage::CopyResized(const CSkinImage* source, int width, int height, int interpolation) {
    if (!source || source->IsEmpty()) return false;
    if (width == -1) width = source->m_image.Width();
    if (height == -1) height = source->m_image.Height();
    if (width < 1 || height < 1) return false;
    plat::PixelImage copy;
    if (width == source->m_image.Width() && height == source->m_image.Height()) {
        copy = source->m_image;  // a clone keeps the region of interest too
    } else if (!plat::Resample(source->m_image, source->m_image.RoiRect(), width, height, interpolation,
                               copy)) {
        return false;
    }
    // Read before Release() resets it, because source may be this image. Releasing this late also
    // keeps the old picture when resampling fails.
    const plat::ChannelOrder order = source->m_order;
    Release();
    m_image = std::move(copy);
    m_order = order;
    return true;
}

bool CSkinImage::MultiplyAlpha(int alpha) {
    if (m_image.Channels() != 4) return false;
    Changed();
    // Afterwards the operations work on all channels again.
    if (m_image.HasRoi()) m_image.SetRoi(0, m_image.RoiRect());
    return plat::ScaleChannel(m_image, m_image.Bounds(), 4, ClampAlpha(alpha));
}

bool CSkinImage::Invert() {
    if (IsEmpty()) return false;
    Changed();
    return plat::InvertChannel(m_image, m_image.RoiRect(), m_image.RoiChannel());
}

bool CSkinImage::SwapRedBlue() {
    if (IsEmpty()) return false;
    for (int y = 0; y < m_image.Height(); ++y) {
        std::uint8_t* p = m_image.Row(y);
        for (int x = 0; x < m_image.Width(); ++x, p += m_image.Channels()) std::swap(p[0], p[2]);
    }
    // Bytes and order flip together, so the picture looks the same on screen; only its memory
    // layout changes.
    m_order = m_order == plat::ChannelOrder::Bgr ? plat::ChannelOrder::Rgb : plat::ChannelOrder::Bgr;
    if (m_image.HasRoi()) m_image.SetRoi(0, m_image.RoiRect());
    Changed();
    return true;
}

bool CSkinImage::SetRoi(int channel, int x, int y, int width, int height) {
    // The pixels stay as they are, so the cached surface remains usable.
    return m_image.SetRoi(channel, plat::Rect::FromSize(x, y, width, height));
}

void CSkinImage::ResetRoi() {
    m_image.ResetRoi();
}

bool CSkinImage::BlendInto(CSkinImage* target, const plat::Rect& rect, int alpha) {
    if (IsEmpty() || !target || target->IsEmpty() || rect.IsEmpty()) return false;
    // Clip on all four edges of the target; the source window follows the clip.
    const plat::Rect clipped = rect.Intersect(target->m_image.Bounds());
    // A target rectangle wholly outside the picture counts as success with nothing painted.
    if (clipped.IsEmpty()) return true;
    // Moves the clip into source coordinates: rect (-5, 10) to (45, 60) on a 100 by 100 target
    // clips to (0, 10) to (45, 60), and the window becomes (5, 0) to (50, 50).
    const plat::Rect window = clipped.Offset(-rect.left, -rect.top);

    const plat::PixelImage* src = &m_image;
    plat::PixelImage resized;
    const plat::Rect from = m_image.RoiRect();
    // The window assumes a source that starts at 0, 0 and has the size of rect. A region of
    // another size or place is resampled into a temporary first, leaving this image unchanged.
    if (from.Width() != rect.Width() || from.Height() != rect.Height() || from.left != 0 || from.top != 0) {
        if (!plat::Resample(m_image, from, rect.Width(), rect.Height(), plat::kLinear, resized)) return false;
        src = &resized;
    }
    plat::PixelImage& dst = target->m_image;
    bool ok;
    // Four-channel sources are composited by their own alpha; the alpha argument matters only for
    // the others.
    if (src->Channels() == 4)
        ok = plat::CompositeOver(*src, window, dst, clipped);
    else if (alpha >= 255)
        ok = plat::CopyBlock(*src, window, 0, dst, clipped.TopLeft(), 0);
    else
        ok = plat::BlendConstant(*src, window, dst, clipped, ClampAlpha(alpha));
    if (!ok) return false;
    // The target's region of interest becomes the painted area, replacing the one it had.
    dst.SetRoi(0, clipped);
    target->Changed();
    return true;
}

bool CSkinImage::AlphaDraw(plat::Canvas& dc, const plat::Rect& dest, const plat::Rect& src, int alpha) const {
    if (IsEmpty()) return false;
    plat::Rect to = dest;
    // In this mode the target loses its rightmost column: 0 to 50 becomes 0 to 49.
    if (g_oldWindows) to.right -= 1;
    // The device refuses a source outside the image and draws nothing; that is
    // still a completed call.
    dc.AlphaBlend(to, GetSurface(), src, std::uint8_t(ClampAlpha(alpha)), m_image.Channels() == 4);
    return true;
}

bool CSkinImage::Draw(plat::Canvas& dc, const plat::Rect& dest, int alpha) const {
    return AlphaDraw(dc, dest, m_image.Bounds(), alpha);
}

// Resizes into a temporary with the chosen interpolation, so this image and its cached surface
// stay as they are.
bool CSkinImage::DrawScaled(plat::Canvas& dc, const plat::Rect& dest, int alpha, int interpolation) const {
    CSkinImage scaled;
    if (!scaled.CopyResized(this, dest.Width(), dest.Height(), interpolation)) return false;
    return scaled.Draw(dc, dest, alpha);
}

int CSkinImage::DrawRop(plat::Canvas& dc, const plat::Rect& dest, const plat::Rect& src,
                        std::uint32_t rop) const {
    if (IsEmpty()) return 0;
    // Images with alpha are blended whatever rop says; for the rest only kSrcCopy is drawn and
    // other codes return 0.
    if (m_image.Channels() == 4) return AlphaDraw(dc, dest, src, 255) ? 1 : 0;
    if (rop != kSrcCopy) return 0;
    return dc.StretchBlt(dest, GetSurface(), src);
}

int CSkinImage::DrawAll(plat::Canvas& dc, std::uint32_t rop) const {
    if (IsEmpty()) return 0;
    return DrawRop(dc, m_image.Bounds(), m_image.Bounds(), rop);
}

int CSkinImage::DrawAt(plat::Canvas& dc, const plat::Rect& dest, std::uint32_t rop) const {
    // The source has the target's size and starts at 0, 0, so nothing is stretched: a target of
    // (30, 40) to (80, 70) shows the picture's top left 50 by 30 pixels.
    return DrawRop(dc, dest, dest.Offset(-dest.left, -dest.top), rop);
}
