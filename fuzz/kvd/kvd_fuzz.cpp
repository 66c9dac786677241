// Position files (.kvd) as the user picks them. A file that reads gives a sound position; one
// that does not says so once and leaves the start position.
#include <fstream>

#include "support/document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Document document;
    document.frame.filePath = (fuzz::WorkFolder() / "position.kvd").string();
    {
        std::ofstream out(document.frame.filePath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    document.chess->LoadBoardFile(fuzz::WorkFolder().string());
    const Board& board = document.chess->GetBoard();
    fuzz::RequireSoundBoard(board);
    fuzz::Require(document.chess->GetLog().GetTotal() == 0, "a loaded position comes with moves");
    const std::vector<std::string>& messages = document.frame.messages;
    if (!messages.empty()) {
        fuzz::Require(messages == std::vector<std::string>{"Bad format in file!"},
                      "a refused file says something else");
        Board start;
        start.SetInitial();
        fuzz::Require(board == start, "a refused file leaves another position than the start");
    }
    return 0;
}
