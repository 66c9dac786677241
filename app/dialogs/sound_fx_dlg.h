#pragma once
// The sound dialog: the move sound, speech and music boxes and the music folder. It changes
// nothing itself: the caller reads the boxes (GetCheck) and the folder after the dialog has
// ended. Every button first takes the folder edit's text, so OK and cancel alike leave the
// edited text in Folder().
#include <string>

#include "app/game/options.h"
#include "skinui/skin_dialog.h"

class CSoundFxDlg : public CSkinDialog {
public:
    static constexpr int kPieceBox = 2007;   // "Beep After Move"
    static constexpr int kSpeechBox = 2003;  // "Speech"
    static constexpr int kMusicBox = 2004;   // "MP3 Music"
    static constexpr int kPath = 2005;
    static constexpr int kOk = 2008;
    static constexpr int kCancel = 2009;
    static constexpr const char* kPickerTitle = "Select dir 1";

    // baseFolder: where a relative music folder is found (the program's folder).
    CSoundFxDlg(const char* folder, COptions* options, const plat::Point* origin, plat::Window* parent,
                std::string baseFolder = ".");

    const std::string& Folder() const { return m_folder; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;
    bool OnCancelCommand() override;

private:
    void TakeFolderText();

    COptions* m_options;
    std::string m_folder;
    std::string m_baseFolder;
};
