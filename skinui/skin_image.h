#pragma once
// The one image type of the skinned toolkit: empty, or one picture in one of
// three layouts:
//   decoded JPEG  3 channels, bytes blue, green, red, rows padded to 4 bytes
//   composed      4 channels, bytes red, green, blue, alpha, colour
//                 premultiplied by alpha, rows padded to 8 bytes
//   solid         3 channels, bytes blue, green, red, rows padded to 4 bytes
// Every loading or building operation first releases the picture held before
// and leaves the image empty when it fails. Nothing here ends the process:
// bad sizes, rectangles or empty inputs fail the operation instead.

#include <cstdint>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/image/pixel_image.h"
#include "platform/image/pixel_ops.h"
#include "platform/res/resource_module.h"

class CSkinImage {
public:
    // The one raster operation the toolkit draws three-channel images with.
    static constexpr std::uint32_t kSrcCopy = 0x00CC0020u;

    CSkinImage() = default;
    virtual ~CSkinImage() = default;
    CSkinImage(const CSkinImage&) = delete;
    CSkinImage& operator=(const CSkinImage&) = delete;

    // ---- loading and building (TRUE on success) ----
    // With fromResource, name is a resource of type "jpeg" in module (null:
    // the program's own); otherwise a file path. A missing resource is
    // reported through the missing-resource notice with the bare name.
    bool LoadJpeg(const char* name, const plat::ResourceModule* module, bool fromResource);
    bool LoadJpegResource(const char* name, const plat::ResourceModule* module = nullptr);
    // Composed image: colour from one JPEG, alpha from a grey mask JPEG of the
    // same size, scaled by alpha/255 when alpha < 255.
    bool LoadWithMask(const char* colourName, const char* maskName, int alpha,
                      const plat::ResourceModule* module = nullptr);
    // Composed image of the mask's size cut from sheet at (x, y); the sheet
    // keeps that rectangle as its region of interest.
    bool CutWithMask(CSkinImage* sheet, CSkinImage* mask, int x, int y);
    // Black composed image whose alpha is the JPEG's grey level (255 minus it
    // with invert), scaled by alpha/255 when alpha < 255.
    bool LoadShadow(const char* name, int alpha, const plat::ResourceModule* module, bool invert);
    // Solid image of a colour 0x00BBGGRR.
    bool CreateSolid(int width, int height, std::uint32_t colour);
    // Replaces this image by source at width x height (-1 keeps the source's
    // value; the same size clones). Fails, leaving this image unchanged, for a
    // null or empty source or a size below 1.
    bool CopyResized(const CSkinImage* source, int width, int height, int interpolation);

    // ---- pixel operations ----
    bool MultiplyAlpha(int alpha);  // alpha channel times alpha/255 (four channels only)
    bool Invert();                  // bitwise NOT of the region and channel of interest
    bool SwapRedBlue();             // exchanges channels 1 and 3
    bool SetRoi(int channel, int x, int y, int width, int height);
    void ResetRoi();
    // Composes this image, resized to rect, into target at rect, clipped to
    // the target on all four edges: per-pixel OVER for a four-channel image,
    // a copy (alpha 255) or a constant-alpha mix for a three-channel one.
    bool BlendInto(CSkinImage* target, const plat::Rect& rect, int alpha);

    // ---- queries ----
    bool IsEmpty() const { return m_image.IsEmpty(); }
    int GetWidth() const { return IsEmpty() ? -1 : m_image.Width(); }
    int GetHeight() const { return IsEmpty() ? -1 : m_image.Height(); }
    plat::Size GetSize() const { return {GetWidth(), GetHeight()}; }
    const plat::PixelImage& Pixels() const { return m_image; }
    // The picture as a drawing surface, converted once and kept until the
    // pixels change, so drawing every frame costs no conversion.
    const plat::Surface& GetSurface() const;

    // ---- drawing (src in image coordinates, top row 0) ----
    // Blends src onto dest with constant alpha, and per-pixel alpha for a
    // four-channel image; sizes may differ (nearest neighbour). FALSE, drawing
    // nothing, when empty.
    bool AlphaDraw(plat::Canvas& dc, const plat::Rect& dest, const plat::Rect& src, int alpha) const;
    bool Draw(plat::Canvas& dc, const plat::Rect& dest, int alpha) const;
    bool DrawScaled(plat::Canvas& dc, const plat::Rect& dest, int alpha, int interpolation) const;
    // Four-channel images go through AlphaDraw at 255; three-channel images are
    // stretched with the raster operation (only kSrcCopy draws). Returns the
    // rows drawn, 0 when empty.
    int DrawRop(plat::Canvas& dc, const plat::Rect& dest, const plat::Rect& src,
                std::uint32_t rop = kSrcCopy) const;
    int DrawAll(plat::Canvas& dc, std::uint32_t rop = kSrcCopy) const;
    // The top-left part of the image, of dest's size, drawn at dest.
    int DrawAt(plat::Canvas& dc, const plat::Rect& dest, std::uint32_t rop = kSrcCopy) const;

    // On systems that drew alpha-blended images one pixel narrower the
    // application sets this once at start-up; it is off here.
    static void SetOldWindows(bool on);
    static bool IsOldWindows();

    // Who hears of a missing JPEG resource (the application shows it in a
    // message box); by default it goes to the standard error stream.
    using MissingResourceNotice = void (*)(const std::string& name);
    static void SetMissingResourceNotice(MissingResourceNotice notice);

private:
    void Release();
    void Changed() { m_surfaceValid = false; }
    bool Decode(const char* name, const plat::ResourceModule* module, bool fromResource,
                plat::PixelImage& out) const;
    bool BuildComposed(const plat::PixelImage& colour, const plat::Rect& colourRect,
                       const plat::PixelImage& mask, int alpha);

    plat::PixelImage m_image;
    plat::ChannelOrder m_order = plat::ChannelOrder::Bgr;  // which of channels 1 and 3 is red
    mutable plat::Surface m_surface;
    mutable bool m_surfaceValid = false;
};
