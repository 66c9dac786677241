// The six position slots and six game slots of the settings, as a hand-edited or damaged store
// may hold them. The first byte picks a position slot (even) or a game slot (odd); the rest is
// the slot's bytes. A position slot loads a sound position or the start position with a
// message; a game slot loads the moves it can read, each logged as it was played, so that the
// log replayed from the start gives the board.
#include "support/document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool game = data[0] % 2 == 1;
    fuzz::Document document;
    document.settings.WriteBinary(game ? "game0" : "board0", data + 1, int(size - 1));
    document.frame.slotAnswer = 2001;
    if (game) {
        document.chess->OnLoadGameRecord();
        fuzz::RequireLogGivesBoard(*document.chess);
    } else {
        document.chess->OnLoadBoard();
        fuzz::Require(document.chess->GetLog().GetTotal() == 0, "a loaded position comes with moves");
    }
    fuzz::RequireSoundBoard(document.chess->GetBoard());
    return 0;
}
