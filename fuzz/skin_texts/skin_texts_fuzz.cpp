// The three descriptions of a skin pack. CR LF and LF read alike, and a description that is
// accepted names its images and keeps its numbers in the ranges the board view draws with.
#include <cmath>

#include "app/skin_texts.h"
#include "support/fuzz_check.h"
#include "support/line_ends.h"

namespace {

// Equality is exact, with no tolerance for the numbers: both readings come from the same
// characters apart from line ends, so a rounded difference counts as a mismatch too.
bool SameBoard(const BoardText& a, const BoardText& b) {
    bool same = a.image3D == b.image3D && a.image2D == b.image2D && a.playing == b.playing &&
                a.outline == b.outline && a.sheets2D == b.sheets2D && a.mask2D == b.mask2D &&
                a.sheets3D == b.sheets3D && a.nearHeight == b.nearHeight && a.farHeight == b.farHeight &&
                a.xFarLeft == b.xFarLeft && a.yFar == b.yFar && a.xNearRight == b.xNearRight &&
                a.yNear == b.yNear;
    // Once same is false, the && skips the remaining cell comparisons, so a later match cannot
    // turn the result true again.
    for (int i = 0; i < 64; ++i)
        same = same && a.cells[i].mask == b.cells[i].mask && a.cells[i].x == b.cells[i].x &&
               a.cells[i].y == b.cells[i].y;
    return same;
}

bool SamePlain(const std::array<PlainLine, kSpriteCount>& a, const std::array<PlainLine, kSpriteCount>& b) {
    for (int i = 0; i < kSpriteCount; ++i)
        if (a[i].name != b[i].name || a[i].colour != b[i].colour || a[i].mask != b[i].mask) return false;
    return true;
}

// The two scales are compared before the lines, and the first difference ends the comparison.
bool SameVolume(const VolumeText& a, const VolumeText& b) {
    if (a.nearScale != b.nearScale || a.farScale != b.farScale) return false;
    for (int i = 0; i < kSpriteCount; ++i) {
        const VolumeLine &x = a.lines[i], &y = b.lines[i];
        if (x.name != y.name || x.colour != y.colour || x.mask != y.mask ||
            x.reflectionColour != y.reflectionColour || x.reflectionMask != y.reflectionMask ||
            x.shadow != y.shadow || x.pieceAnchor != y.pieceAnchor ||
            x.reflectionAnchor != y.reflectionAnchor || x.shadowAnchor != y.shadowAnchor)
            return false;
    }
    return true;
}

bool Ratio(double v) {
    return std::isfinite(v) && v > 0;
}

}  // namespace

// The same text goes to all three parsers in turn, and being refused by one does not keep it from
// the others.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Without a converted text the comparisons below are skipped, and only the checks on the first
    // readings run.
    const std::optional<std::string> crlf = fuzz::WithCrLf(text);
    std::string error;

    BoardText board, board2;
    const bool boardOk = ParseBoardText(text, board, error);
    if (boardOk) {
        fuzz::Require(!board.image3D.empty() && !board.image2D.empty(), "an accepted board names no image");
        // Checked before the comparison below because NaN never equals itself, so a NaN height
        // would otherwise show up as a line end mismatch.
        fuzz::Require(Ratio(board.nearHeight) && Ratio(board.farHeight), "an accepted board divides by zero");
    }
    if (crlf) {
        const bool again = ParseBoardText(*crlf, board2, error);
        // Both readings must give the same verdict, and contents count only after acceptance:
        // refused twice passes without calling SameBoard, accepted once and refused once fails.
        fuzz::Require(again == boardOk && (!boardOk || SameBoard(board, board2)),
                      "CR LF reads another board");
    }

    std::array<PlainLine, kSpriteCount> plain, plain2;
    const bool plainOk = ParsePlainText(text, plain, error);
    if (crlf) {
        const bool again = ParsePlainText(*crlf, plain2, error);
        // Flat pieces carry no scale, so agreement between the two readings is their only check.
        fuzz::Require(again == plainOk && (!plainOk || SamePlain(plain, plain2)),
                      "CR LF reads other flat pieces");
    }

    VolumeText volume, volume2;
    const bool volumeOk = ParseVolumeText(text, volume, error);
    if (volumeOk)
        fuzz::Require(Ratio(volume.nearScale) && Ratio(volume.farScale), "accepted 3D pieces scale by zero");
    if (crlf) {
        const bool again = ParseVolumeText(*crlf, volume2, error);
        fuzz::Require(again == volumeOk && (!volumeOk || SameVolume(volume, volume2)),
                      "CR LF reads other 3D pieces");
    }
    // Zero also for texts that every parser refused, so libFuzzer may keep them in its corpus.
    return 0;
}
