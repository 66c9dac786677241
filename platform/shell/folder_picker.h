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

#include "platform/shell/picker_dialog.h"

namespace plat {

class FolderList;

// Chosen() after OK: the chosen folder, ending in "/".
class FolderPicker final : public PickerDialog {
public:
    // startFolder: absolute (see StartFolder for stored forms).
    FolderPicker(std::string title, std::string startFolder);

    // What OK would choose now, without the trailing "/".
    std::string Highlighted() const;

    bool Open(const std::string& folder) override;
    bool OpenEntry(int index) override;

    // The rectangle the picker takes, centred on a screen of that size.
    static Rect Placement(Size screen);

protected:
    bool OnInitDialog() override;
    void OnPaint(Canvas& canvas) override;
    void OnOK() override;

private:
    friend class FolderList;
    Rect ErrorRect() const;
    void SelectionChanged();

    std::size_t m_errorSplit = 0;  // m_error: what failed before it, why after it and a space
};

// Runs the picker on desktop, opening at startFolder (resolved by
// StartFolder against base), and returns the chosen folder ending in "/",
// or nothing when it was cancelled.
std::optional<std::string> PickFolder(Desktop& desktop, std::string_view title, std::string_view startFolder,
                                      const std::string& base = ".");

}  // namespace plat
