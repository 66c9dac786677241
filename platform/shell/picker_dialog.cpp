#include "platform/shell/picker_dialog.h"

#include "platform/shell/folder_listing.h"
#include "platform/shell/picker_parts.h"
#include "platform/wnd/list_widget.h"
#include "platform/wnd/plain_look.h"
#include "platform/wnd/push_button.h"

namespace plat {

PickerDialog::PickerDialog(std::string title, std::string startFolder)
    : m_title(std::move(title)), m_folder(std::move(startFolder)) {}

std::vector<std::string> PickerDialog::Entries() const {
    std::vector<std::string> out;
    if (!m_list) return out;
    for (int i = 0; i < m_list->Count(); ++i) out.push_back(m_list->GetText(i));
    return out;
}

bool PickerDialog::OnEraseBackground(Canvas& c) {
    plain::DrawFrame(c, ClientRect(), m_title);
    return true;
}

bool PickerDialog::PreTranslate(const InputEvent& event) {
    if (HandlePickerListKey(event, m_list, [this](int index) { OpenEntry(index); },
                            [this] { Open(ParentFolder(m_folder)); }))
        return true;
    return Dialog::PreTranslate(event);
}

void PickerDialog::MeasureLines() {
    if (const std::shared_ptr<Font> font = Font::System()) m_lineHeight = font->Height();
}

Rect PickerDialog::PathRect() const { return PickerPathRect(ClientRect(), m_lineHeight); }

void PickerDialog::CreateButtons(const char* okLabel) {
    struct Choice {
        int id;
        const char* label;
    };
    const Choice choices[] = {{kIdOk, okLabel}, {kIdCancel, "Cancel"}};
    const Rect r = ClientRect();
    int x = r.right - kPickerPad - 2 * plain::kButtonW - kPickerGap;
    for (const Choice& c : choices) {
        auto* b = MakeChild<PushButton>();
        b->Create(*this,
                  Rect::FromSize(x, r.bottom - kPickerPad - plain::kButtonH, plain::kButtonW, plain::kButtonH),
                  c.id);
        b->SetText(c.label);
        x += plain::kButtonW + kPickerGap;
    }
}

}  // namespace plat
