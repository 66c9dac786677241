// The board view's skins: reading the three packs, the sprites and the visual effects.
#include <cstdio>

#include "app/board/display.h"
#include "app/board/skin_scan.h"
#include "platform/res/program_module.h"
#include "platform/res/skin_pack.h"
#include "platform/wnd/message_box.h"
#include "skinui/registry_key.h"
#include "skinui/skin_dialog.h"

namespace {

// The view points straight into the resource bytes, with no copy, so it must not outlive the pack
// they came from.
std::string_view TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An edge that equals the image size still passes, so an area may reach the right and bottom
// borders exactly.
bool Inside(const plat::Rect& r, plat::Size size) {
    return r.left >= 0 && r.top >= 0 && r.right <= size.cx && r.bottom <= size.cy;
}

bool Inside(plat::Point p, plat::Size size) {
    return p.x >= 0 && p.y >= 0 && p.x <= size.cx && p.y <= size.cy;
}

}  // namespace

// Everything is read and checked in locals first; m_skin and the highlighter's artwork change only
// after the last check, so a pack refused at any step leaves the current board as it was.
bool Display::LoadBoardPack(const plat::ResourceModule& pack, std::string& error) {
    const auto bytes = pack.Find("txt", "BOARD");
    // The comma expression stores the reason and then returns false; the loaders below report
    // failures the same way.
    if (!bytes) return error = "no BOARD description", false;
    BoardText text;
    if (!ParseBoardText(TextOf(*bytes), text, error)) return false;
    auto skin = std::make_unique<BoardSkin>();
    // This order fixes the index of each picture in images: the perspective pair at 0 and 1, the
    // flat pair at 2 and 3.
    const std::string names[4] = {text.image3D, text.image3D + "_", text.image2D, text.image2D + "_"};
    for (int i = 0; i < 4; ++i)
        if (!skin->images[i].LoadJpegResource(names[i].c_str(), &pack))
            return error = "missing image " + names[i], false;
    // One size serves for all four pictures, so the bounds checks below need to run against the
    // first one only.
    const plat::Size size = skin->images[0].GetSize();
    for (const CSkinImage& image : skin->images)
        if (image.GetSize() != size) return error = "the four board images differ in size", false;
    // The box around the trapezoid: with a far left of 100 and a near left of 40 it starts at 40,
    // so testing it covers all four corners.
    const plat::Rect farNear{std::min(text.xFarLeft, text.xNearLeft), text.yFar,
                             std::max(text.xFarRight, text.xNearRight), text.yNear};
    if (!Inside(farNear, size)) return error = "the perspective playing area leaves the board image", false;
    if (!Inside(text.playing, size)) return error = "the flat playing area leaves the board image", false;
    for (const plat::Point& p : text.outline)
        if (!Inside(p, size)) return error = "the outline leaves the board image", false;
    // The artwork is built before anything is handed over because it can still fail, and board and
    // marks must come from the same pack.
    std::unique_ptr<HighlightArt> art = CHighlighter::LoadDescription(text, &pack, error);
    if (!art) return false;

    BoardGeometry& g = skin->geometry;
    g.playing = text.playing;
    g.xFarLeft = text.xFarLeft;
    g.xFarRight = text.xFarRight;
    g.xNearLeft = text.xNearLeft;
    g.xNearRight = text.xNearRight;
    g.yFar = text.yFar;
    g.yNear = text.yNear;
    g.perspective.Set(text.farHeight, text.nearHeight);
    skin->farHeight = text.farHeight;
    skin->nearHeight = text.nearHeight;
    // The first corner is repeated to close the four-sided outline.
    const plat::Point closed[5] = {text.outline[0], text.outline[1], text.outline[2], text.outline[3],
                                   text.outline[0]};
    skin->outline = plat::Region::FromPolygon(closed, plat::FillMode::Alternate);
    m_skin = std::move(skin);
    m_highlighter.SetArt(std::move(art));
    return true;
}

// All sprites are loaded into a staging array first, so a failure at the last one does not leave a
// mix of old and new pieces.
bool Display::LoadPlainPack(const plat::ResourceModule& pack, std::string& error) {
    const auto bytes = pack.Find("txt", "PLAIN");
    if (!bytes) return error = "no PLAIN description", false;
    std::array<PlainLine, kSpriteCount> lines;
    if (!ParsePlainText(TextOf(*bytes), lines, error)) return false;
    auto staged = std::make_unique<std::array<CPieceSprite, kSpriteCount>>();
    for (int i = 0; i < kSpriteCount; ++i)
        if (!(*staged)[i].LoadPlain(lines[i], &pack))
            return error = "the pieces of " + lines[i].name + " do not load", false;
    // Only the flat pictures are taken over: m_sprites also holds the volume pack's pictures,
    // which must survive a change of the plain pack.
    for (int i = 0; i < kSpriteCount; ++i) m_sprites[i].AdoptPlain((*staged)[i]);
    m_plainLoaded = true;
    return true;
}

// Staged like the plain pack. The scales and sprites are replaced only once each line has loaded
// and its anchors have passed.
bool Display::LoadVolumePack(const plat::ResourceModule& pack, std::string& error) {
    const auto bytes = pack.Find("txt", "VOLUME");
    if (!bytes) return error = "no VOLUME description", false;
    VolumeText text;
    if (!ParseVolumeText(TextOf(*bytes), text, error)) return false;
    auto staged = std::make_unique<std::array<CPieceSprite, kSpriteCount>>();
    for (int i = 0; i < kSpriteCount; ++i) {
        const VolumeLine& line = text.lines[i];
        if (!(*staged)[i].LoadVolume(line, &pack))
            return error = "the pieces of " + line.name + " do not load", false;
        // The piece's own picture is the measure for all three anchors. At 60 by 100 pixels the
        // allowed area runs from -60, -100 to 120, 200.
        const plat::Size size = (*staged)[i].Piece3D().GetSize();
        // An anchor far outside its picture would put the piece anywhere but on its square.
        const plat::Rect near{-size.cx, -size.cy, 2 * size.cx, 2 * size.cy};
        if (!near.Contains(line.pieceAnchor) || !near.Contains(line.reflectionAnchor) ||
            !near.Contains(line.shadowAnchor))
            return error = "the anchors of " + line.name + " lie outside its pictures", false;
    }
    m_farScale = text.farScale;
    m_nearScale = text.nearScale;
    // With no board loaded yet a default perspective stands in; the reference keeps that temporary
    // alive to the end of the function.
    const RowPerspective& perspective = m_skin ? m_skin->geometry.perspective : RowPerspective();
    for (int i = 0; i < kSpriteCount; ++i) {
        m_sprites[i].AdoptVolume((*staged)[i]);
        // The mode has to be set before Rescale, which makes the row copies with it.
        m_sprites[i].SetInterpolation(m_interpolation);
        m_sprites[i].Rescale(perspective, m_farScale, m_nearScale);
    }
    m_volumeLoaded = true;
    return true;
}

std::string Display::SkinFolder() const {
    return m_skinFolder.empty() ? plat::SkinFolder() : m_skinFolder;
}

// Finds and opens the named pack, then hands it to the loader of the role. The pack is a local, so
// it is gone when this returns.
bool Display::LoadRole(Role role, const std::string& name, std::string& error) {
    const auto path = plat::FindSkinPack(SkinFolder(), name);
    if (!path) {
        char text[300];
        // The buffer cuts the message to 299 characters, however long the name is.
        std::snprintf(text, sizeof text, "Can't find %s", name.c_str());
        error = text;
        return false;
    }
    plat::ResourceModule pack;
    std::string why;
    if (!plat::LoadSkinPack(*path, pack, &why)) return error = "Bad skin " + name + ": " + why, false;
    bool ok = false;
    switch (role) {
        case Role::Board:
            ok = LoadBoardPack(pack, why);
            break;
        case Role::Plain:
            ok = LoadPlainPack(pack, why);
            break;
        case Role::Volume:
            ok = LoadVolumePack(pack, why);
            break;
    }
    if (!ok) error = "Bad skin " + name + ": " + why;
    return ok;
}

// Handles the three roles independently: a failure in one is reported and the loop goes on to the
// next.
SkinLoadReport Display::LoadSkins(const char* boardPack, const char* plainPack, const char* volumePack) {
    SkinLoadReport report;
    const char* names[3] = {boardPack, plainPack, volumePack};
    bool* taken[3] = {&report.board, &report.plain, &report.volume};
    for (int r = 0; r < 3; ++r) {
        // The cast relies on Role numbering board, plain and volume in the order of the two arrays
        // above.
        const Role role = static_cast<Role>(r);
        const bool hadOne = role == Role::Board   ? m_skin != nullptr
                            : role == Role::Plain ? m_plainLoaded
                                                  : m_volumeLoaded;
        std::string error;
        // Only a null name selects the default pack; an empty string is looked up as it stands.
        const std::string name = names[r] ? names[r] : kDefaultPack;
        *taken[r] = LoadRole(role, name, error);
        if (*taken[r]) {
            m_packNames[r] = name;
            continue;
        }
        ShowSkinMessage(error, report);
        // What was shown before stays, and the settings name it again; only a view with nothing
        // to show falls back to the default.
        if (hadOne) {
            if (m_key) m_key->WriteString(SkinKindValue(r), m_packNames[r]);
            continue;
        }
        // A successful fallback is recorded in m_packNames but not written to the settings, and
        // the report keeps the role as not taken.
        if (LoadRole(role, kDefaultPack, error)) {
            m_packNames[r] = kDefaultPack;
        } else {
            ShowSkinMessage(error, report);
            ShowSkinMessage(std::string("Can't load skin01.dll (") + SkinKindText(r) + ")", report);
        }
    }
    return report;
}

// The text is added to the report in each case, then goes to a single outlet: the sink if set,
// else the live view's message target, else a box on a desktop, else stderr.
void Display::ShowSkinMessage(const std::string& text, SkinLoadReport& report) {
    report.messages.push_back(text);
    if (m_messageSink) {
        m_messageSink(text);
    } else if (IsLive() && m_messageTarget) {
        m_messageTarget->ShowMessage(text.c_str());
    } else if (plat::Desktop* desktop = IsLive() ? GetDesktop() : m_boxDesktop) {
        plat::ShowMessageBox(*desktop, text, "Error");
    } else {
        std::fprintf(stderr, "korvendal: %s\n", text.c_str());
    }
}

// An effect is on when there is no key or no stored value. Without reapply only the members
// change, and the sprites receive the mode at the next LoadVolumePack.
void Display::LoadVisualFx(bool reapply) {
    m_shadow = !m_key || m_key->GetInt("visualfx/shadow", 1) != 0;
    m_reflection = !m_key || m_key->GetInt("visualfx/reflect", 1) != 0;
    const int mode = (!m_key || m_key->GetInt("visualfx/stretch", 1) != 0) ? CPieceSprite::kSuperSample
                                                                           : CPieceSprite::kLinear;
    // Compared before m_interpolation is overwritten below: the row copies are costly to rebuild
    // and depend on the mode, so an unchanged mode leaves them alone.
    if (reapply && mode != m_interpolation) {
        const RowPerspective& perspective = m_skin ? m_skin->geometry.perspective : RowPerspective();
        for (CPieceSprite& sprite : m_sprites) {
            sprite.SetInterpolation(mode);
            sprite.Rescale(perspective, m_farScale, m_nearScale);
        }
    }
    m_interpolation = mode;
}

// Sprites lie in groups of six per colour, with types counted from 1: colour 1, type 3 gives 1 * 6
// + 3 - 1 = 8. Callers must expect null for empty and marker pieces.
CPieceSprite* Display::GetPieceSprite(Piece piece) {
    if (piece.IsEmpty() || piece.IsMarker()) return nullptr;
    return &m_sprites[piece.Colour() * 6 + piece.Type() - 1];
}
