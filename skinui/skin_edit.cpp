#include "skinui/skin_edit.h"

#include "platform/gfx/font.h"

bool CSkinEdit::CreateFromScript(plat::Window* parent, const CSkinImage* /*face*/, const std::string& line) {
    EditSpec spec;
    std::string error;
    return ParseEditColumns(line, spec, error) && CreateFromSpec(parent, spec);
}

bool CSkinEdit::CreateFromSpec(plat::Window* parent, const EditSpec& spec) {
    m_rect = spec.rect;
    m_name = spec.name;
    m_textColour = spec.textColour;
    m_backColour = spec.backColour;
    SetReadOnly(spec.readOnly);
    SetColours(m_textColour, m_backColour);
    // Six tenths of a point per pixel of height: a 23-pixel entry gets 13.8 points.
    SetFont(plat::Font::CreatePoint("Times New Roman", spec.rect.Height() * 6));
    return parent && Create(*parent, spec.rect, spec.id, spec.name);
}

void CSkinEdit::NotifyParentCommand() {
    // Sent with no control as its sender, so the dialog sees a command that no
    // button of its own sent.
    if (plat::Window* parent = Parent()) parent->SendCommand(Id(), 0, nullptr);
}

bool CSkinEdit::PreTranslate(const plat::InputEvent& e) {
    if (e.type != plat::EventType::KeyDown || (e.key != plat::key::Return && e.key != plat::key::Cancel))
        return false;
    if (e.mods & plat::kModAlt) {
        NotifyParentCommand();
        return false;  // passed on
    }
    const int how = e.key == plat::key::Return ? 0 : 1;
    if (plat::Window* parent = Parent()) parent->SendMessage({WM_SKINEDIT_END, Id(), how});
    return true;
}

void CSkinEdit::OnDoubleClick(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    NotifyParentCommand();
    // The parent may have closed this edit in answer.
    if (IsLive()) plat::EditWidget::OnDoubleClick(e);
}
