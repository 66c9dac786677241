#pragma once
// The game-moves dialog: a plain window listing the logged moves in pairs, one line per move
// number with White's move and, at a tab stop, Black's. OK, Enter or Escape close it.
#include <string>
#include <vector>

#include "platform/wnd/dialog.h"

namespace plat {
class Desktop;
class ListWidget;
}  // namespace plat

class CGameMovesDlg : public plat::Dialog {
public:
    static constexpr int kListId = 105;
    static constexpr const char* kTitle = "Ходы партии";

    explicit CGameMovesDlg(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    // Runs the dialog centred on the desktop and gives its result.
    int Run(plat::Desktop& desktop);
    // The list, while the dialog runs (for tests).
    plat::ListWidget* List() const { return m_list; }

protected:
    bool OnInitDialog() override;
    bool OnEraseBackground(plat::Canvas& canvas) override;

private:
    std::vector<std::string> m_lines;
    plat::ListWidget* m_list = nullptr;
};
