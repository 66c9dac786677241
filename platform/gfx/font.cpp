/*
 * Finds an installed face through fontconfig, opens and sizes it with FreeType, and serves glyph
 * bitmaps and metrics from it. Create maps the family name, has FindFace choose a file, then
 * derives the em size and line metrics from the face's own units. Glyphs are rasterised on first
 * request and cached in Impl, with their coverage bytes packed into one growing store. Text is
 * read as UTF-8 through NextCodePoint, which measuring here relies on to move forward on malformed
 * input too.
 */
#include "platform/gfx/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {

// One FreeType library for every font; fonts keep it alive.
std::shared_ptr<FT_LibraryRec_> Library() {
    // Only a weak reference is kept here, so the library is shut down with its last font and
    // started afresh for the next one. A failed start is not remembered; the next call tries
    // again.
    static std::weak_ptr<FT_LibraryRec_> shared;
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (auto lib = shared.lock()) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> lib(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

// The fontconfig configuration every lookup uses: our own, so that it is
// released at exit rather than left to the library's hidden default.
class FontConfig {
public:
    // Loaded once, on first use. If loading failed the result stays null for the rest of the run,
    // and callers must check it.
    static FcConfig* Get() {
        static FontConfig instance;
        return instance.m_config;
    }
    ~FontConfig() {
        if (m_config) FcConfigDestroy(m_config);
    }

private:
    FontConfig() : m_config(FcInitLoadConfigAndFonts()) {}
    FcConfig* m_config;
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Compares byte by byte. The cast to unsigned char is needed because std::tolower is undefined
    // for negative values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The families the program names, mapped to the installed faces that stand in for them.
struct FamilyAlias {
    std::string_view name;
    std::string_view family;
    bool forceBold;
};
constexpr std::array kAliases{
    FamilyAlias{"Times New Roman", "Liberation Serif", false},
    FamilyAlias{"System", "DejaVu Sans", true},
};

// Describes the face actually found. Its family can differ from the one requested, as fontconfig
// offers the nearest installed face.
struct Match {
    std::string file;
    int index = 0;
    std::string family;
    bool bold = false;
};

// Asks fontconfig for the best face and checks that it covers Cyrillic.
bool FindFace(const std::string& family, bool bold, Match& match, std::string& error) {
    FcConfig* config = FontConfig::Get();
    if (!config) {
        error = "fontconfig could not load its configuration";
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        error = "fontconfig: out of memory";
        return false;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to run before FcFontMatch: the first applies the configuration's
    // rules, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) {
        error = "no installed font matches \"" + family + "\"";
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    FcCharSet* charset = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // The strings and the character set belong to found, so the names are copied and the
        // coverage is tested before FcPatternDestroy releases it.
        match.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
        if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch)
            match.family = reinterpret_cast<const char*>(foundFamily);
        if (FcPatternGetInteger(found, FC_WEIGHT, 0, &weight) == FcResultMatch)
            match.bold = weight >= FC_WEIGHT_BOLD;
        // Russian labels must render: require the Cyrillic alphabet.
        ok = FcPatternGetCharSet(found, FC_CHARSET, 0, &charset) == FcResultMatch;
        // The range holds the 64 letters from А to я. Ё and ё lie outside it, at 0x0401 and
        // 0x0451, and are tested separately. A face that reports no character set is rejected as
        // well.
        for (FcChar32 c = 0x0410; ok && c <= 0x044F; ++c) ok = FcCharSetHasChar(charset, c);
        if (ok) ok = FcCharSetHasChar(charset, 0x0401) && FcCharSetHasChar(charset, 0x0451);
        if (!ok) error = "font \"" + match.family + "\" (" + match.file + ") does not cover Cyrillic";
    } else {
        error = "fontconfig gave no file for \"" + family + "\"";
    }
    FcPatternDestroy(found);
    return ok;
}

// Rounds to the nearest integer, halves upwards, for num >= 0 and den > 0: 7 / 2 becomes (14 + 2)
// / 4 = 4.
int RoundDiv(std::int64_t num, std::int64_t den) {
    return int((2 * num + den) / (2 * den));
}

}  // namespace

// The destructor body closes the face before the members are released, so library is still alive
// when FT_Done_Face needs it.
struct Font::Impl {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    bool embolden = false;
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> asciiLoaded{};
    // Map nodes keep their address when the table grows, so a reference returned by Get stays
    // valid as long as the font.
    std::unordered_map<char32_t, Glyph> others;
    // Coverage bytes of all glyphs, one after another. Glyphs hold an offset rather than a
    // pointer, since growing the vector may move its data.
    std::vector<std::uint8_t> store;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    Glyph Rasterise(char32_t cp) {
        Glyph g;
        // A character the face lacks gives index 0, the face's missing-glyph shape, so it is still
        // drawn and measured.
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return g;
        FT_GlyphSlot slot = face->glyph;
        // Emboldening works on the outline and so must come before rendering. The advance is read
        // afterwards and includes the added width.
        if (embolden) FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        // Advances are in 1/64 pixel; adding 32 rounds to the nearest pixel, so 416 (6.5 pixels)
        // becomes 7.
        g.advance = int((slot->advance.x + 32) >> 6);
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.offset = std::uint32_t(store.size());
        store.resize(store.size() + std::size_t(g.width) * std::size_t(g.height));
        // Copied row by row because pitch, the distance between FreeType's rows, may exceed the
        // width. In the store rows follow each other without padding, as Coverage's users expect.
        for (int y = 0; y < g.height; ++y)
            std::memcpy(store.data() + g.offset + std::size_t(y) * std::size_t(g.width),
                        bm.buffer + std::ptrdiff_t(y) * bm.pitch, std::size_t(g.width));
        return g;
    }

    const Glyph& Get(char32_t cp) {
        if (cp < 128) {
            // A separate flag marks loaded entries, so a glyph that is blank or failed to render
            // is cached too and not tried again.
            if (!asciiLoaded[cp]) {
                ascii[cp] = Rasterise(cp);
                asciiLoaded[cp] = true;
            }
            return ascii[cp];
        }
        auto it = others.find(cp);
        if (it == others.end()) it = others.emplace(cp, Rasterise(cp)).first;
        return it->second;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Font::~Font() = default;

int Font::PointTenthsToHeight(int tenths) {
    // At 96 pixels and 720 tenths of a point per inch, 120 tenths give -16. The negative sign
    // makes Create treat the number as an em size instead of a cell height. Fractions are dropped,
    // so fewer than 8 tenths give 0, which Create refuses.
    return -(96 * tenths / 720);
}

// Returns null on failure and writes the reason to error if one was passed. From the point where
// impl exists, each early return also closes the face and library through its destructor.
std::shared_ptr<Font> Font::Create(const FontRequest& request, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return std::shared_ptr<Font>();
    };
    if (request.height == 0) return fail("font height 0");
    std::string family = request.family;
    bool bold = request.bold;
    for (const FamilyAlias& alias : kAliases)
        if (EqualNoCase(alias.name, request.family)) {
            family = alias.family;
            bold = bold || alias.forceBold;
        }
    Match match;
    if (!FindFace(family, bold, match, why)) return fail(why);

    auto impl = std::make_unique<Impl>();
    impl->library = Library();
    if (!impl->library) return fail("FreeType could not start");
    if (FT_New_Face(impl->library.get(), match.file.c_str(), match.index, &impl->face) != 0) {
        // Cleared so that ~Impl does not try to close a face that was never opened.
        impl->face = nullptr;
        return fail("FreeType cannot open " + match.file);
    }
    FT_Face face = impl->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return fail(match.file + " is not a scalable font");
    // Bold is synthesised only when it was asked for and the chosen face is not bold already;
    // otherwise strokes would be thickened twice.
    impl->embolden = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);

    // Cell metrics from the face's line metrics (OS/2 win values where present).
    const int upem = face->units_per_EM;
    int ascUnits = face->ascender;
    int descUnits = -face->descender;
    int avgUnits = 0;
    if (auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        ascUnits = os2->usWinAscent;
        descUnits = os2->usWinDescent;
        avgUnits = os2->xAvgCharWidth;
    }
    if (ascUnits + descUnits <= 0) return fail(match.file + " has no line metrics");

    // Em size in 26.6 pixels: a cell height is spread over ascent + descent.
    std::int64_t em64 = 0;
    // A positive height is the whole cell, a negative one the em itself. With 1000 units per em,
    // ascent 900, descent 300 and height 12, em64 is 12 * 1000 * 64 / 1200 = 640, an em of 10
    // pixels.
    if (request.height > 0)
        em64 =
            (std::int64_t(request.height) * upem * 64 + (ascUnits + descUnits) / 2) / (ascUnits + descUnits);
    else
        em64 = std::int64_t(-request.height) * 64;
    // At 72 dpi one point equals one pixel, so em64 can be passed as a size in 1/64 points.
    if (em64 <= 0 || FT_Set_Char_Size(face, 0, FT_F26Dot6(em64), 72, 72) != 0)
        return fail("FreeType cannot size " + match.file);

    FontMetrics m;
    m.ascent = RoundDiv(std::int64_t(ascUnits) * em64, std::int64_t(upem) * 64);
    // For a cell height the descent is what remains, so rounding cannot make the sum miss the
    // request: ascent 9 leaves 3 of 12.
    m.descent = request.height > 0 ? request.height - m.ascent
                                   : RoundDiv(std::int64_t(descUnits) * em64, std::int64_t(upem) * 64);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - RoundDiv(em64, 64));
    m.averageCharWidth = RoundDiv(std::int64_t(avgUnits) * em64, std::int64_t(upem) * 64);
    m.maxCharWidth = RoundDiv(std::int64_t(face->max_advance_width) * em64, std::int64_t(upem) * 64);

    std::shared_ptr<Font> font(new Font(std::move(impl)));
    font->m_metrics = m;
    font->m_file = match.file;
    font->m_familyName = match.family;
    // Without an average width from the OS/2 table the advance of x is used. This has to wait
    // until the face is sized, because it rasterises the glyph.
    if (m.averageCharWidth == 0) font->m_metrics.averageCharWidth = font->GlyphOf(U'x').advance;
    return font;
}

std::shared_ptr<Font> Font::CreatePoint(std::string_view family, int tenths, bool bold, std::string* error) {
    return Create(FontRequest{std::string(family), PointTenthsToHeight(tenths), bold}, error);
}

std::shared_ptr<Font> Font::System() {
    // Created once and shared by all callers. A null result from a failed Create is kept as well,
    // so it is not retried.
    static const std::shared_ptr<Font> system = Create(FontRequest{"System", 16, true});
    return system;
}

// Adds up whole-pixel advances without kerning, matching how the canvas moves its pen. An empty
// string has width 0 but the full cell height.
Size Font::TextExtent(std::string_view utf8) const {
    int width = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) width += GlyphOf(NextCodePoint(utf8, pos)).advance;
    return {width, m_metrics.height};
}

// Although const, this may rasterise a glyph and grow the store, which invalidates pointers
// obtained from Coverage earlier.
const Glyph& Font::GlyphOf(char32_t codePoint) const {
    return m_impl->Get(codePoint);
}

const std::uint8_t* Font::Coverage(const Glyph& glyph) const {
    return m_impl->store.data() + glyph.offset;
}

bool Font::HasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(m_impl->face, codePoint) != 0;
}

// Needs pos < text.size() and moves pos by at least one byte, so loops over a string end. The
// bytes D0 96 give 0x10 << 6 | 0x16 = 0x0416.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    }
    // Length 0 means a stray continuation byte or an impossible lead byte. Here and below an error
    // consumes one byte only, so a valid character right after the damage is still read.
    if (length == 0 || pos + std::size_t(length) > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + std::size_t(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range. C0 80 decodes to 0,
    // below the two-byte minimum of 0x80, and ends up as two replacement characters, one for each
    // byte.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += std::size_t(length);
    return cp;
}

}  // namespace plat
