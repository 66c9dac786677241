#pragma once
// What the file and folder pickers are alike in: a plain framed face with the title, the folder
// shown in a sunk box above the list of its entries ("..", first, goes up), the keys that list
// takes (Enter opens the highlighted entry, Backspace goes up one folder; other keys, and keys
// with Alt or Ctrl, go on to the dialog), and OK and Cancel at the bottom right.
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/wnd/dialog.h"

namespace plat {

class ListWidget;

constexpr int kPickerPad = 8;
constexpr int kPickerGap = 6;
constexpr Pixel kPickerErrorInk = Rgb(176, 0, 0);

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

    // width x height centred on the screen, smaller on a screen without room for it.
    static Rect CentredRect(Size screen, int width, int height);
    // Takes the line height of the system font; the layout is measured in it.
    void MeasureLines();
    // The line at the top that shows the folder.
    Rect PathRect() const;
    // The bottom of the area above the OK and Cancel buttons.
    int ButtonsTop() const;
    // Makes list the list of entries, from under the path line down to bottom.
    void CreateList(ListWidget* list, int bottom);
    // OK, labelled okLabel, and Cancel.
    void CreateButtons(const char* okLabel);
    // The path box sunk into the face, ready for text in the plain ink; returns where the text goes.
    Rect DrawPathBox(Canvas& canvas) const;
    // The sunk frame around the list.
    void DrawListFrame(Canvas& canvas) const;

    std::string m_title;
    std::string m_folder;
    std::string m_error;
    std::optional<std::string> m_chosen;
    ListWidget* m_list = nullptr;  // made by the picker in OnInitDialog
    int m_lineHeight = 16;
};

}  // namespace plat
