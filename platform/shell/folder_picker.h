#pragma once
// The folder picker: a plain modal window with a title, the folder that OK
// would choose, the sub-folders of the folder shown ("..", first, goes up)
// and OK and Cancel. A double click or Enter opens the highlighted folder;
// Backspace goes up. OK chooses the highlighted sub-folder, or the folder
// shown when none is highlighted; Cancel and Escape choose nothing. A folder
// that cannot be read is reported on a line of its own and the picker stays
// where it was, with nothing highlighted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wnd/dialog.h"

namespace plat {

class FolderList;

class FolderPicker final : public Dialog {
public:
    // startFolder: absolute (see StartFolder for stored forms).
    FolderPicker(std::string title, std::string startFolder);

    // The folder whose sub-folders are listed.
    const std::string& Folder() const { return m_folder; }
    // The entries listed, ".." included.
    std::vector<std::string> Entries() const;
    // What OK would choose now, without the trailing "/".
    std::string Highlighted() const;
    // Why the last folder opened could not be read; empty when it could.
    const std::string& Error() const { return m_error; }
    // After OK: the chosen folder, ending in "/".
    const std::optional<std::string>& Chosen() const { return m_chosen; }

    // Lists folder in place of the folder shown; false (and the error line
    // set) when it cannot be read.
    bool Open(const std::string& folder);
    // Opens the entry at index (".." goes up).
    bool OpenEntry(int index);

    // The rectangle the picker takes, centred on a screen of that size.
    static Rect Placement(Size screen);

protected:
    bool OnInitDialog() override;
    bool OnEraseBackground(Canvas& canvas) override;
    void OnPaint(Canvas& canvas) override;
    void OnOK() override;
    bool PreTranslate(const InputEvent& event) override;

private:
    friend class FolderList;
    Rect PathRect() const;
    Rect ErrorRect() const;
    void SelectionChanged();

    std::string m_title;
    std::string m_folder;
    std::string m_error;
    std::size_t m_errorSplit = 0;  // m_error: what failed before it, why after it and a space
    std::optional<std::string> m_chosen;
    FolderList* m_list = nullptr;
    int m_lineHeight = 16;
};

// Runs the picker on desktop, opening at startFolder (resolved by
// StartFolder against base), and returns the chosen folder ending in "/",
// or nothing when it was cancelled.
std::optional<std::string> PickFolder(Desktop& desktop, std::string_view title, std::string_view startFolder,
                                      const std::string& base = ".");

}  // namespace plat
