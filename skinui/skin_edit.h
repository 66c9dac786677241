#pragma once
// A one-line text entry in the colours of its script line. Enter and Ctrl+Break
// end an entry: they go to the parent as WM_SKINEDIT_END before the dialog
// manager sees them. Alt+Enter, Alt+Ctrl+Break and a double-click send the
// edit's id as a command to the parent, which the skinned dialog hands to its
// button hook as "empty".

#include <memory>
#include <string>

#include "platform/wnd/edit_widget.h"
#include "skinui/layout_script.h"
#include "skinui/skin_image.h"

// First parameter the edit's id, second 0 (Enter) or 1 (Ctrl+Break).
constexpr int WM_SKINEDIT_END = 4000;

class CSkinEdit : public plat::EditWidget {
public:
    CSkinEdit() = default;

    // Parses an `edit` line and creates the control in parent.
    bool CreateFromScript(plat::Window* parent, const CSkinImage* face, const std::string& line);
    bool CreateFromSpec(plat::Window* parent, const EditSpec& spec);

    const std::string& GetName() const { return m_name; }
    plat::Pixel TextColour() const { return m_textColour; }
    plat::Pixel BackColour() const { return m_backColour; }

protected:
    bool PreTranslate(const plat::InputEvent& e) override;
    void OnDoubleClick(const plat::InputEvent& e) override;

private:
    void NotifyParentCommand();

    plat::Rect m_rect;  // in the parent's coordinates
    plat::Pixel m_backColour = 0;
    plat::Pixel m_textColour = 0;
    std::string m_name;
};
