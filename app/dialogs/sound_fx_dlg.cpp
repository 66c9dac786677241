/*
 * Fills the sound boxes from the options once, at the start, and copies the folder edit into
 * m_folder whenever a button, Enter or Escape is handled.
 */
#include "app/dialogs/sound_fx_dlg.h"

#include "skinui/browse_for_folder.h"

namespace {
constexpr const char* kFolderEdit = "FOLDER";
}  // namespace

// A null folder becomes empty text, since a std::string must not be built from a null pointer.
CSoundFxDlg::CSoundFxDlg(const char* folder, COptions* options, const plat::Point* origin,
                         plat::Window* parent, std::string baseFolder)
    : CSkinDialog("soundfx", origin, parent, false, 1),
      m_options(options),
      m_folder(folder ? folder : ""),
      m_baseFolder(std::move(baseFolder)) {}

bool CSoundFxDlg::OnInitDialog() {
    const bool result = CSkinDialog::OnInitDialog();
    SetEditText(kFolderEdit, m_folder);
    if (m_options) {
        SetCheck(kPieceBox, m_options->GetBeepAfterMove() ? 1 : 0);
        SetCheck(kSpeechBox, m_options->GetSpeech() ? 1 : 0);
        SetCheck(kMusicBox, m_options->GetMp3Music() ? 1 : 0);
    }
    return result;
}

void CSoundFxDlg::TakeFolderText() {
    GetEditText(kFolderEdit, m_folder);
}

bool CSoundFxDlg::OnButton(const std::string&, unsigned id) {
    TakeFolderText();
    if (id != unsigned(kPath)) return false;
    std::string chosen;
    // The picker is given the text just taken from the edit. When it fails or yields an empty
    // name, both the folder and the edit stay as they are.
    if (BrowseForFolder(this, kPickerTitle, m_folder.c_str(), chosen, m_baseFolder) && !chosen.empty()) {
        m_folder = chosen;
        SetEditText(kFolderEdit, m_folder);
    }
    return true;
}

// Enter and Escape end the dialog like the buttons, with the folder taken the same way.
bool CSoundFxDlg::OnOkCommand() {
    TakeFolderText();
    return false;
}

bool CSoundFxDlg::OnCancelCommand() {
    TakeFolderText();
    return false;
}
