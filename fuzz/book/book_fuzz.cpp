// Opening books as resources hold them. A book that is accepted has every link inside its
// table and every chain ends; whatever it holds, the moves it offers are legal in the position
// they are offered for.
#include <sstream>

#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/opening_book.h"
#include "support/fuzz_check.h"

namespace {

// Positions the books are probed in: the start, a few openings and a middle game.
constexpr const char* kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
    "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const BookFile file(bytes);
    if (file.IsValid()) {
        for (int bucket = 0; bucket < file.Buckets(); ++bucket) {
            uint16_t at = file.Head(uint32_t(bucket));
            int steps = 0;
            while (at != BookFile::kEnd) {
                fuzz::Require(at < file.Entries(), "an accepted book links outside its table");
                fuzz::Require(++steps <= file.Entries(), "an accepted book has a chain that does not end");
                at = file.Read(at).next;
            }
        }
    }

    const OpeningBook book(bytes, bytes, 1);
    for (const char* fen : kPositions) {
        Board board;
        fuzz::Require(SetFen(board, fen), "a probe position does not read");
        const Move probed = book.Probe(board);
        fuzz::Require(probed.IsNull() || IsLegal(board, probed), "the book offers an illegal move");
        Move listed[kMaxMoves];
        const int n = book.List(board, listed, kMaxMoves);
        fuzz::Require(n >= 0 && n <= kMaxMoves, "the book lists a count out of range");
        for (int i = 0; i < n; ++i)
            fuzz::Require(IsLegal(board, listed[i]), "the book lists an illegal move");
    }
    return 0;
}
