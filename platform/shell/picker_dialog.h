#pragma once
// What the file and folder pickers are alike in as dialogs: a plain framed face with the title,
// the folder shown above the list of its entries ("..", first, goes up), the keys that list takes
// (Enter opens the highlighted entry, Backspace goes up one folder), and OK and Cancel at the
// bottom right.
#include <optional>
#include <string>
#include <vector>

#include "platform/wnd/dialog.h"

namespace plat {

class ListWidget;

class PickerDialog : public Dialog {
public:
    // The entry that goes up to the parent folder.
    static constexpr const char* kUp = "..";

    // The folder whose entries are listed.
    const std::string& Folder() const { return m_folder; }
    // The entries listed, ".." included.
    std::vector<std::string> Entries() const;
    // Why the last folder opened could not be read; empty when it could.
    const std::string& Error() const { return m_error; }
    // After OK: what was chosen.
    const std::optional<std::string>& Chosen() const { return m_chosen; }

    // Lists folder in place of the folder shown; false (and the error line set) when it cannot
    // be read.
    virtual bool Open(const std::string& folder) = 0;
    // Opens the entry at index (".." goes up).
    virtual bool OpenEntry(int index) = 0;

protected:
    PickerDialog(std::string title, std::string startFolder);

    bool OnEraseBackground(Canvas& canvas) override;
    bool PreTranslate(const InputEvent& event) override;

    // Takes the line height of the system font; the layout is measured in it.
    void MeasureLines();
    // The line at the top that shows the folder.
    Rect PathRect() const;
    // OK, labelled okLabel, and Cancel.
    void CreateButtons(const char* okLabel);

    std::string m_title;
    std::string m_folder;
    std::string m_error;
    std::optional<std::string> m_chosen;
    ListWidget* m_list = nullptr;  // made by the picker in OnInitDialog
    int m_lineHeight = 16;
};

}  // namespace plat
