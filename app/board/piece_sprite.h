#pragma once
// The pictures of one piece kind: the flat piece with its drop shadow, and the perspective
// piece with its reflection and shadow, each perspective layer also pre-scaled once per board
// row so that drawing a board row only blends pictures of the right size.

#include <array>
#include <string>

#include "app/board/row_perspective.h"
#include "app/board/skin_texts.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/region.h"
#include "platform/res/resource_module.h"
#include "skinui/skin_image.h"

class CPieceSprite {
public:
    static constexpr int kRows = 8;
    // Resizing modes of the pre-scaled copies and of free scaling.
    static constexpr int kLinear = 1;
    static constexpr int kSuperSample = 3;

    CPieceSprite() = default;
    virtual ~CPieceSprite() = default;
    CPieceSprite(const CPieceSprite&) = delete;
    CPieceSprite& operator=(const CPieceSprite&) = delete;

    // Load the images a description line names from the pack; false when one is missing,
    // does not decode or does not match its mask (the sprite is then incomplete).
    bool LoadPlain(const PlainLine& line, const plat::ResourceModule* module);
    bool LoadVolume(const VolumeLine& line, const plat::ResourceModule* module);
    // Takes the flat or the perspective pictures of a sprite loaded on the side, so that a pack
    // is taken only once every one of its sprites loaded.
    void AdoptPlain(const CPieceSprite& from);
    void AdoptVolume(const CPieceSprite& from);
    // Builds the pre-scaled copies of row 0 (farthest) to 7 (nearest).
    bool Rescale(const RowPerspective& perspective, double farScale, double nearScale);

    void Draw2D(plat::Canvas& dc, const plat::Rect& rect, bool withShadow) const;
    // One perspective layer anchored at (x, y); row 0 to 7 draws that row's copy, -1 scales freely.
    // Reflection and shadow are clipped to outline (view coordinates) when one is given.
    void Draw3D(plat::Canvas& dc, int x, int y, double scaleX, double scaleY, const plat::Rect& clip,
                int row) const;
    void DrawReflection(plat::Canvas& dc, int x, int y, double scaleX, double scaleY, const plat::Rect& clip,
                        const plat::Region* outline, int row) const;
    void DrawShadow(plat::Canvas& dc, int x, int y, double scaleX, double scaleY, const plat::Rect& clip,
                    const plat::Region* outline, int row) const;
    plat::Rect GetRect3D(int x, int y, double scaleX, double scaleY, bool withReflection,
                         bool withShadow) const;

    int GetInterpolation() const { return m_interpolation; }
    void SetInterpolation(int mode) { m_interpolation = mode; }
    const std::string& Name() const { return m_name; }
    const CSkinImage& Piece2D() const { return m_piece2D; }
    const CSkinImage& Piece3D() const { return m_piece3D; }
    const CSkinImage& PieceRow(int row) const { return m_pieceRows[row]; }
    // How often Rescale ran (the visual-effects dialog rescales only on a change).
    int RescaleCount() const { return m_rescales; }

private:
    struct Layer {
        const CSkinImage& image;
        const std::array<CSkinImage, kRows>& rows;
        plat::Point anchor;
    };
    static plat::Rect TargetRect(const CSkinImage& image, plat::Point anchor, int x, int y, double sx,
                                 double sy);
    void DrawLayer(plat::Canvas& dc, const Layer& layer, int x, int y, double sx, double sy,
                   const plat::Rect& clip, const plat::Region* outline, int row) const;

    CSkinImage m_reflection;
    CSkinImage m_piece2D;
    CSkinImage m_piece3D;
    CSkinImage m_shadow3D;
    CSkinImage m_shadow2D;
    plat::Point m_pieceAnchor, m_reflectionAnchor, m_shadowAnchor;
    std::array<CSkinImage, kRows> m_pieceRows;
    std::array<CSkinImage, kRows> m_shadowRows;
    std::array<CSkinImage, kRows> m_reflectionRows;
    int m_interpolation = kLinear;
    std::string m_name;
    int m_rescales = 0;
};
