// FEN lines as position files, slots and the set-up paste give them. An accepted line writes
// back as a FEN that reads to the same board and writes the same text again; a refused one
// leaves the board exactly as it was.
#include "engine/notation.h"
#include "engine/position.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Board board;
    board.SetInitial();
    const Board before = board;
    PositionError error = PositionError::None;
    if (!SetFen(board, text, &error)) {
        fuzz::Require(board == before, "a refused FEN changed the board");
        return 0;
    }
    fuzz::Require(error == PositionError::None, "an accepted FEN reported an error");
    const std::string written = GetFen(board);
    Board again;
    fuzz::Require(SetFen(again, written), "a written FEN does not read back");
    fuzz::Require(again == board, "a written FEN reads back to another board");
    fuzz::Require(GetFen(again) == written, "a FEN read back writes another text");
    Board copy = again;
    fuzz::Require(ValidatePosition(copy) == PositionError::None && copy == again,
                  "an accepted position does not pass the validator unchanged");
    return 0;
}
