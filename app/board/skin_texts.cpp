/*
 * Turns the three description texts into plain structs, or refuses them with a short reason. Each
 * parser splits its text with SplitLines, checks the line and word counts, then converts words by
 * their fixed position through Ints and ToRatio. Ints indexes without a bounds check, so the word
 * count of a line must be tested before it is called. Results build up in a local value that is
 * moved to the caller at the very end, so a refused text leaves out untouched and sets only error.
 */
#include "app/board/skin_texts.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Heights and scales beyond this make no sensible board; zero or less divides by zero.
constexpr double kMaxRatio = 4.0;
// Coordinates of a board or a piece image never come near this.
constexpr int kMaxCoordinate = 16384;

using Tokens = std::vector<std::string_view>;

// The text's non-blank lines split into tokens.
std::vector<Tokens> SplitLines(std::string_view text) {
    // The tokens are views into text, so they live only as long as its buffer. Blank lines are
    // dropped, so later indexes count non-blank lines.
    std::vector<Tokens> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        Tokens tokens;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            // i and j meet only when trailing blanks reach the end of the line; no empty token is
            // stored then.
            if (j > i) tokens.push_back(line.substr(i, j - i));
            i = j;
        }
        if (!tokens.empty()) lines.push_back(std::move(tokens));
        // After a last line without a line feed, pos ends up past text.size(), which stops the
        // loop.
        pos = end + 1;
    }
    return lines;
}

bool ToInt(std::string_view token, int& out) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, out);
    // The whole word has to be a number: "12x" stops at the x and is refused. Both bounds are
    // exclusive, so -16383 to 16383 passes.
    return ec == std::errc() && ptr == end && out > -kMaxCoordinate && out < kMaxCoordinate;
}

bool ToRatio(std::string_view token, double& out) {
    const char* end = token.data() + token.size();
    // The fixed format reads "0.85" but stops at the e of "1e0", which then fails the end test.
    const auto [ptr, ec] = std::from_chars(token.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0 && out <= kMaxRatio;
}

// Reads the line's tokens from index first on as integers.
bool Ints(const Tokens& line, std::size_t first, std::initializer_list<int*> out) {
    std::size_t i = first;
    for (int* v : out)
        if (!ToInt(line[i++], *v)) return false;
    return true;
}

bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

std::string LineNo(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

}  // namespace

bool ParseBoardText(std::string_view text, BoardText& out, std::string& error) {
    const std::vector<Tokens> lines = SplitLines(text);
    // Word counts of the five header lines; each of the 64 cell lines after them has 3. Lines past
    // the 69th are neither checked nor read.
    const std::size_t counts[5] = {12, 6, 9, 5, 4};
    if (lines.size() < 5 + 64)
        return Fail(error, "BOARD has " + std::to_string(lines.size()) + " of 69 lines");
    for (std::size_t i = 0; i < lines.size() && i < 69; ++i) {
        const std::size_t want = i < 5 ? counts[i] : 3;
        if (lines[i].size() != want)
            return Fail(error, "BOARD " + LineNo(i) + ": " + std::to_string(want) + " words expected");
    }
    BoardText b;
    const Tokens& l1 = lines[0];
    b.image3D = l1[1];
    if (!Ints(l1, 2,
              {&b.xFarLeft, &b.yFar, &b.xFarRight, &b.yFarRight, &b.xNearLeft, &b.yNear, &b.xNearRight,
               &b.yNearRight}) ||
        !ToRatio(l1[10], b.nearHeight) || !ToRatio(l1[11], b.farHeight))
        return Fail(error, "BOARD line 1: bad number");
    // Equal values are refused as well, so the height and both widths are at least 1.
    if (b.yNear <= b.yFar || b.xFarRight <= b.xFarLeft || b.xNearRight <= b.xNearLeft)
        return Fail(error, "BOARD line 1: the playing area is not a trapezoid from far to near");
    const Tokens& l2 = lines[1];
    b.image2D = l2[1];
    if (!Ints(l2, 2, {&b.playing.left, &b.playing.top, &b.playing.right, &b.playing.bottom}))
        return Fail(error, "BOARD line 2: bad number");
    if (b.playing.IsEmpty()) return Fail(error, "BOARD line 2: the playing rectangle is empty");
    const Tokens& l3 = lines[2];
    // Corner k takes words 1 + 2k and 2 + 2k, so corner 3 reads words 7 and 8, the last of the 9.
    for (int k = 0; k < 4; ++k)
        if (!Ints(l3, 1 + 2 * k, {&b.outline[k].x, &b.outline[k].y}))
            return Fail(error, "BOARD line 3: bad number");
    for (int k = 0; k < 3; ++k) b.sheets2D[k] = lines[3][1 + k];
    b.mask2D = lines[3][4];
    for (int k = 0; k < 3; ++k) b.sheets3D[k] = lines[4][1 + k];
    // Cell k is at index 5 + k, so cell 63 uses index 68, the last one required. Ints lets
    // negative numbers through, hence the separate test for the position.
    for (int k = 0; k < 64; ++k) {
        const Tokens& l = lines[5 + k];
        b.cells[k].mask = l[0];
        if (!Ints(l, 1, {&b.cells[k].x, &b.cells[k].y}) || b.cells[k].x < 0 || b.cells[k].y < 0)
            return Fail(error, "BOARD " + LineNo(5 + k) + ": bad cell position");
    }
    out = std::move(b);
    return true;
}

bool ParsePlainText(std::string_view text, std::array<PlainLine, kSpriteCount>& out, std::string& error) {
    const std::vector<Tokens> lines = SplitLines(text);
    if (lines.size() < kSpriteCount)
        return Fail(error, "PLAIN has " + std::to_string(lines.size()) + " of 12 lines");
    std::array<PlainLine, kSpriteCount> parsed;
    for (int i = 0; i < kSpriteCount; ++i) {
        const Tokens& l = lines[i];
        if (l.size() != 3) return Fail(error, "PLAIN " + LineNo(i) + ": 3 words expected");
        parsed[i] = {std::string(l[0]), std::string(l[1]), std::string(l[2])};
    }
    out = std::move(parsed);
    return true;
}

bool ParseVolumeText(std::string_view text, VolumeText& out, std::string& error) {
    const std::vector<Tokens> lines = SplitLines(text);
    if (lines.size() < 1 + kSpriteCount)
        return Fail(error, "VOLUME has " + std::to_string(lines.size()) + " of 13 lines");
    VolumeText v;
    // The near scale comes first, then the far one, the same order as the two heights in BOARD.
    if (lines[0].size() != 2 || !ToRatio(lines[0][0], v.nearScale) || !ToRatio(lines[0][1], v.farScale))
        return Fail(error, "VOLUME line 1: two piece scales expected");
    // The scales take index 0, so sprite i is at 1 + i. Anchors fill words 6 to 11 and may be
    // negative.
    for (int i = 0; i < kSpriteCount; ++i) {
        const Tokens& l = lines[1 + i];
        if (l.size() != 12) return Fail(error, "VOLUME " + LineNo(1 + i) + ": 12 words expected");
        VolumeLine& line = v.lines[i];
        line.name = l[0];
        line.colour = l[1];
        line.mask = l[2];
        line.reflectionColour = l[3];
        line.reflectionMask = l[4];
        line.shadow = l[5];
        if (!Ints(l, 6,
                  {&line.pieceAnchor.x, &line.pieceAnchor.y, &line.reflectionAnchor.x,
                   &line.reflectionAnchor.y, &line.shadowAnchor.x, &line.shadowAnchor.y}))
            return Fail(error, "VOLUME " + LineNo(1 + i) + ": bad anchor");
    }
    out = std::move(v);
    return true;
}
