/*
 * Lays out and draws the common part of a picker and handles its list keys, leaving Open and
 * OpenEntry to the derived class. Rectangles are worked out afresh from the client area and
 * m_lineHeight, so MeasureLines has to run before CreateList, or the list is placed for a
 * different line height than the path box is drawn with. m_list is null until CreateList, and the
 * key handling, Entries and DrawListFrame allow for that.
 */
#include "platform/shell/picker_dialog.h"

#include <algorithm>

#include "platform/shell/folder_listing.h"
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
    if (event.type == EventType::KeyDown && !(event.mods & (kModAlt | kModCtrl)) && m_list &&
        m_list->HasFocus()) {
        // With nothing highlighted, Enter goes on to Dialog like other keys.
        if (event.key == key::Return && m_list->GetCurSel() >= 0) {
            OpenEntry(m_list->GetCurSel());
            return true;
        }
        if (event.key == key::Backspace) {
            Open(ParentFolder(m_folder));
            return true;
        }
    }
    return Dialog::PreTranslate(event);
}

Rect PickerDialog::CentredRect(Size screen, int width, int height) {
    // Keeps 16 pixels free in each direction. On a 640 x 480 screen, 700 x 400 becomes 624 x 400
    // at (8, 40); a screen under 16 pixels gives size 0, not a negative one.
    const int w = std::min(width, std::max(0, screen.cx - 16));
    const int h = std::min(height, std::max(0, screen.cy - 16));
    return Rect::FromSize((screen.cx - w) / 2, (screen.cy - h) / 2, w, h);
}

void PickerDialog::MeasureLines() {
    // Without a system font the height keeps its earlier value, at first 16.
    if (const std::shared_ptr<Font> font = Font::System()) m_lineHeight = font->Height();
}

Rect PickerDialog::PathRect() const {
    return {kPickerPad, plain::kTitleHeight + kPickerGap, ClientRect().right - kPickerPad,
            plain::kTitleHeight + kPickerGap + m_lineHeight + 4};
}

int PickerDialog::ButtonsTop() const {
    return ClientRect().bottom - kPickerPad - plain::kButtonH - kPickerGap;
}

void PickerDialog::CreateList(ListWidget* list, int bottom) {
    m_list = list;
    // The extra pixel here and at the sides leaves room for the frame, which is drawn just outside
    // the list. In a cramped window the list still gets a height of one pixel.
    const int top = PathRect().bottom + kPickerGap + 1;
    m_list->Create(*this,
                   {kPickerPad + 1, top, ClientRect().right - kPickerPad - 1, std::max(top + 1, bottom)});
}

void PickerDialog::CreateButtons(const char* okLabel) {
    struct Choice {
        int id;
        const char* label;
    };
    const Choice choices[] = {{kIdOk, okLabel}, {kIdCancel, "Cancel"}};
    const Rect r = ClientRect();
    // Far enough left that two buttons and the gap between them end kPickerPad before the right
    // edge.
    int x = r.right - kPickerPad - 2 * plain::kButtonW - kPickerGap;
    for (const Choice& c : choices) {
        auto* b = MakeChild<PushButton>();
        b->Create(
            *this,
            Rect::FromSize(x, r.bottom - kPickerPad - plain::kButtonH, plain::kButtonW, plain::kButtonH),
            c.id);
        b->SetText(c.label);
        x += plain::kButtonW + kPickerGap;
    }
}

Rect PickerDialog::DrawPathBox(Canvas& c) const {
    const Rect path = PathRect();
    c.FillRect(path, Rgb(255, 255, 255));
    plain::Bevel(c, path, true);
    c.SetBkMode(BkMode::Transparent);
    c.SetTextColor(plain::kInk);
    return {path.left + 4, path.top, path.right - 4, path.bottom};
}

void PickerDialog::DrawListFrame(Canvas& c) const {
    if (!m_list) return;
    const Rect lr = m_list->GetRect();
    plain::Bevel(c, {lr.left - 1, lr.top - 1, lr.right + 1, lr.bottom + 1}, true);
}

}  // namespace plat
