/*
 * Shows the logged moves in a list of two columns above an OK button. Run works out the dialog's
 * size from the layout constants and goes modal; OnInitDialog then creates the list and the
 * button, and OnEraseBackground draws the frame around them. The positions used in these three
 * places come from the same constants and must stay in step.
 */
#include "app/dialogs/game_moves_dlg.h"

#include <algorithm>

#include "platform/wnd/desktop.h"
#include "platform/wnd/list_widget.h"
#include "platform/wnd/plain_look.h"
#include "platform/wnd/push_button.h"

namespace {

using namespace plat::plain;
constexpr int kPad = 10;
constexpr int kListW = 220;
constexpr int kListH = 16 * 16;
// Where Black's move starts in a line, from the list's left edge.
constexpr int kBlackColumn = 110;

// Draws "1. e4<tab>e5" as two columns, since a tab has no glyph.
class MovesList final : public plat::ListWidget {
protected:
    void DrawItem(plat::Canvas& canvas, const plat::DrawItemInfo& info) override {
        canvas.FillRect(info.rect, info.selected ? plat::Rgb(0, 0, 128) : plat::Rgb(255, 255, 255));
        // A negative item means there is no row to draw, so only the background and perhaps the
        // focus mark appear.
        if (info.item >= 0) {
            const std::string text = GetText(info.item);
            const std::size_t tab = text.find('\t');
            // Keeps the selection colour filled above visible behind the letters.
            canvas.SetBkMode(plat::BkMode::Transparent);
            canvas.SetTextColor(info.selected ? plat::Rgb(255, 255, 255) : kInk);
            // Without a tab, find gives npos and substr returns the whole text, so a line with
            // White's move alone fills just the first column.
            canvas.TextOut(info.rect.left + 4, info.rect.top, text.substr(0, tab));
            if (tab != std::string::npos)
                canvas.TextOut(info.rect.left + kBlackColumn, info.rect.top, text.substr(tab + 1));
        }
        if (info.focused) canvas.DrawFocusRect(info.rect);
    }
};

}  // namespace

int CGameMovesDlg::Run(plat::Desktop& desktop) {
    const int width = kListW + 2 * kPad;
    // Title, list and button stacked with a pad between them and below; the button in OnInitDialog
    // is placed up from the bottom edge by the same sums.
    const int height = kTitleHeight + kPad + kListH + kPad + kButtonH + kPad;
    const plat::Size screen = desktop.ScreenSize();
    return DoModal(desktop,
                   plat::Rect::FromSize((screen.cx - width) / 2, (screen.cy - height) / 2, width, height));
}

bool CGameMovesDlg::OnInitDialog() {
    m_list = MakeChild<MovesList>();
    m_list->Create(*this, plat::Rect::FromSize(kPad, kTitleHeight + kPad, kListW, kListH), kListId);
    for (const std::string& line : m_lines) m_list->AddString(line);
    // The newest move in view, as in the move list of the main window.
    if (m_list->Count() > 0) m_list->SetTopIndex(std::max(0, m_list->Count() - m_list->VisibleCount()));

    const plat::Rect r = ClientRect();
    auto* ok = MakeChild<plat::PushButton>();
    ok->Create(
        *this,
        plat::Rect::FromSize((r.Width() - kButtonW) / 2, r.bottom - kPad - kButtonH, kButtonW, kButtonH),
        plat::kIdOk);
    ok->SetText("OK");
    return true;
}

bool CGameMovesDlg::OnEraseBackground(plat::Canvas& canvas) {
    DrawFrame(canvas, ClientRect(), kTitle);
    // One pixel outside the list on each side: the list starts at 10 and is 220 wide, the bevel
    // starts at 9 and is 222 wide.
    Bevel(canvas, plat::Rect::FromSize(kPad - 1, kTitleHeight + kPad - 1, kListW + 2, kListH + 2), true);
    return true;
}
