// SAN and coordinate moves as saved games give them. The input is a FEN line (the start position
// when it is not one) and the move text after it. A move that reads is legal and writes back as
// SAN that reads to the same move; every legal move of the position writes SAN that reads back
// to itself; reading never changes the board.
#include "engine/movegen.h"
#include "engine/notation.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t lineEnd = input.find('\n');
    Board board;
    board.SetInitial();
    std::string_view moveText = input;
    if (lineEnd != std::string_view::npos && SetFen(board, input.substr(0, lineEnd)))
        moveText = input.substr(lineEnd + 1);
    const Board before = board;
    const int colour = board.SideToMove();

    const Move read = SanToMove(board, colour, moveText);
    fuzz::Require(board == before, "reading SAN changed the board");
    if (!read.IsNull()) {
        fuzz::Require(IsLegal(board, read), "SAN read a move that is not legal");
        const std::string written = MoveToSan(board, read);
        fuzz::Require(MoveEquals(SanToMove(board, colour, written), read),
                      "SAN of a read move reads another move");
    }
    const Move coordinate = ParseCoordinateMove(moveText, colour);
    (void)coordinate;

    MoveList legal;
    GenerateLegal(board, legal);
    for (const Move& move : legal) {
        const std::string san = MoveToSan(board, move);
        fuzz::Require(MoveEquals(SanToMove(board, colour, san), move),
                      "SAN of a legal move reads another move");
    }
    fuzz::Require(board == before, "writing SAN changed the board");
    return 0;
}
