/*
 * Offers the slots for saving or loading a game or a board, as the mode's name decides. A slot's
 * button, Enter in its edit and the edit's end message all lead to OnSlot. Loading ends the dialog
 * with the slot's id as the result; saving stores the slot and leaves the dialog open.
 */
#include "app/dialogs/slot_dlg.h"

#include <string_view>

#include "app/frame/application.h"
#include "app/game/chess.h"
#include "platform/wnd/desktop.h"

namespace {
// Edits are named from 1, so kFirstSlotId belongs to EDIT1.
std::string EditName(int id) {
    return "EDIT" + std::to_string(id - CSlotDlg::kFirstSlotId + 1);
}
bool IsSlot(int id) {
    return id >= CSlotDlg::kFirstSlotId && id <= CSlotDlg::kLastSlotId;
}
}  // namespace

CSlotDlg::CSlotDlg(const char* mode, Chess* chess, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog(mode, origin, parent, false, 1), m_chess(chess), m_wait(&CChessApp::WaitSeconds) {
    // A string_view must not be built from a null pointer, so a null mode reads as empty, which
    // means loading games.
    const std::string_view name = mode ? mode : "";
    m_save = name.starts_with("save");
    m_prefix = name.ends_with("board") ? "board" : "game";
}

bool CSlotDlg::OnInitDialog() {
    const bool focusFirst = CSkinDialog::OnInitDialog();
    if (m_chess) {
        for (int i = 0; i < kSlotCount; ++i) {
            const std::string text = m_chess->ReadSlot(m_prefix.c_str(), i);
            if (!text.empty()) SetEditText(EditName(kFirstSlotId + i).c_str(), SlotFirstWord(text));
        }
    }
    if (m_save && m_saveMessage) m_saveMessage->Show(false);
    return focusFirst;
}

std::unique_ptr<plat::Window> CSlotDlg::BuildImageView(const ImageSpec& spec) {
    std::unique_ptr<plat::Window> view = CSkinDialog::BuildImageView(spec);
    // Just a plain pointer is kept here; ownership goes out with the returned view.
    if (view && spec.name == "SAVE_MSG") m_saveMessage = view.get();
    return view;
}

void CSlotDlg::OnSlot(int id) {
    if (!IsSlot(id)) return;
    m_caption.clear();
    GetEditText(EditName(id).c_str(), m_caption);
    if (!m_save) {
        EndDialog(id);
        return;
    }
    // Painted at once, because the write and the wait below run before this method returns.
    if (m_saveMessage) {
        m_saveMessage->Show(true);
        m_saveMessage->RedrawNow();
    }
    const bool stored =
        m_chess && (m_prefix == "board" ? m_chess->WriteBoardSlot(id - kFirstSlotId, m_caption)
                                        : m_chess->WriteGameSlot(id - kFirstSlotId, m_caption));
    // "Saved" is shown only for a slot that was stored; a refused one has said why.
    if (stored && m_wait) m_wait(1);
    if (m_saveMessage) m_saveMessage->Show(false);
}

bool CSlotDlg::OnMessage(const plat::Message& message) {
    if (message.id != WM_SKINEDIT_END) return CSkinDialog::OnMessage(message);
    OnSlot(int(message.wParam));
    return true;
}

// Enter in a slot's edit counts as choosing that slot. With the focus nowhere or on the dialog
// itself it ends the dialog with 1; any other focus is answered with false.
bool CSlotDlg::OnOkCommand() {
    const plat::Desktop* desktop = GetDesktop();
    const plat::Window* focus = desktop ? desktop->Focus() : nullptr;
    for (const auto& edit : Edits()) {
        if (edit.get() == focus) {
            OnSlot(edit->Id());
            return true;
        }
    }
    if (!focus || focus == this) {
        EndDialog(1);
        return true;
    }
    return false;
}

bool CSlotDlg::OnButton(const std::string& /*name*/, unsigned id) {
    if (!IsSlot(int(id))) return false;
    OnSlot(int(id));
    return true;
}

void CSlotDlg::OnKeyDown(const plat::InputEvent&) {
    // Keys that reach the dialog window itself are not the slots' business.
}

int RunSlotDialog(const char* mode, Chess& chess, plat::Window& mainWindow, plat::Point faceOrigin) {
    // The dialog gets the address of the by-value faceOrigin, which lives until DoModal has
    // returned.
    CSlotDlg dialog(mode, &chess, &faceOrigin, &mainWindow);
    return dialog.DoModal();
}
