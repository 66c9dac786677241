#include "skinui/skin_list_box.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/wnd/desktop.h"
#include "skinui/list_item_text.h"

CSkinListBox::~CSkinListBox() = default;

bool CSkinListBox::CreateFromScript(const std::string& line, plat::Window* parent, const CSkinImage* face) {
    ListBoxSpec spec;
    std::string error;
    return ParseListBoxColumns(line, spec, error) && CreateFromSpec(spec, parent, face);
}

bool CSkinListBox::CreateFromSpec(const ListBoxSpec& spec, plat::Window* parent, const CSkinImage* face,
                                  const plat::ResourceModule* module) {
    m_back = spec.backColour;
    m_text = spec.textColour;
    m_marked = spec.markedColour;
    m_selection = spec.selectionColour;
    // An `edit` line named "edit", id 4000, across the list's width in its colours.
    m_editSpec = {"edit", false, 4000, {0, 0, spec.list.Width(), 0}, m_text, m_back};
    if (!parent) return false;
    m_scroller = std::make_unique<CScroller>();
    m_scroller->Create(face, spec.track, spec.thumb.c_str(), parent, this, module);
    if (!Create(*parent, spec.list, 100)) return false;
    for (int i = 0; i < 10; ++i) AddString("String" + std::to_string(i) + "  ");
    // Ten positions, whatever number of items the list later holds.
    m_scroller->SetRange(0, 9);
    return true;
}

void CSkinListBox::OnDestroy() {
    DropEdit();
    // The scroller is the dialog's child but belongs to the list.
    if (m_scroller && m_scroller->IsLive()) m_scroller->Destroy();
}

int CSkinListBox::MeasureItem() {
    const std::shared_ptr<plat::Font>& font = plat::Font::System();
    return font ? font->TextExtent("PROBE_TXT").cy : 16;
}

// ---- painting ---------------------------------------------------------------------

void CSkinListBox::DrawItemText(plat::Canvas& dc, const std::string& item, const plat::Rect& rect) const {
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.SetTextColor(IsMarkedItem(item) ? m_marked : m_text);
    dc.DrawText(ShownItemText(item), rect, plat::kTextLeft | plat::kTextSingleLine);
}

void CSkinListBox::OnPaint(plat::Canvas& dc) {
    const plat::Rect client = ClientRect();
    dc.FillRect(client, m_back);
    // Only items that lie wholly inside the list are drawn.
    for (int i = TopIndex(); i < Count(); ++i) {
        const plat::Rect rect = *GetItemRect(i);
        if (rect.bottom > client.bottom) break;
        const std::string item = GetText(i);
        if (item.empty()) continue;
        if (i == GetCurSel()) dc.FillRect(rect, m_selection);
        DrawItemText(dc, item, rect);
    }
}

void CSkinListBox::DrawItem(plat::Canvas& dc, const plat::DrawItemInfo& info) {
    dc.FillRect(info.rect, info.selected ? m_selection : m_back);
    if (info.focused) dc.DrawFocusRect(info.rect);
    if (info.item < 0) return;
    const std::string item = GetText(info.item);
    if (!item.empty()) DrawItemText(dc, item, info.rect);
}

// ---- input ------------------------------------------------------------------------

void CSkinListBox::OnKeyDown(const plat::InputEvent& e) {
    // No key reaches the list's default handling.
    if (e.key == plat::key::Return) EndEdit(false);
    if (e.key == plat::key::Cancel) EndEdit(true);
}

bool CSkinListBox::OnMessage(const plat::Message& m) {
    if (m.id == WM_SKINEDIT_END) {
        EndEdit(m.lParam != 0);
        return true;
    }
    if (m.id == WM_VSCROLL && m.wParam == SB_THUMBTRACK) {
        EndEdit(true);
        SetCurSel(int(m.lParam));
        RedrawNow();
        return true;
    }
    return false;
}

// ---- in-place editing -------------------------------------------------------------

void CSkinListBox::DropEdit() {
    m_editIndex = -1;
    if (!m_edit) return;
    // The edit may be the one whose key handler asked for this: it is freed
    // once that handler has returned.
    if (plat::Desktop* desktop = m_edit->GetDesktop(); desktop && m_edit->IsLive())
        desktop->DeleteLater(std::move(m_edit));
    m_edit.reset();
}

void CSkinListBox::BeginEdit() {
    DropEdit();
    const int index = GetCurSel() >= 0 ? GetCurSel() : 0;
    std::optional<plat::Rect> rect = GetItemRect(index);
    if (!rect) return;
    EditSpec spec = m_editSpec;
    spec.rect.top = rect->top;
    spec.rect.bottom = rect->bottom;
    auto edit = std::make_unique<CSkinEdit>();
    if (!edit->CreateFromSpec(this, spec)) return;
    m_edit = std::move(edit);
    // Remember the item: the selection may move while the edit is open.
    m_editIndex = index;
    m_edit->SetFocus();
    m_edit->RedrawNow();
}

void CSkinListBox::EndEdit(bool cancel) {
    if (!m_edit) return;
    if (!cancel && m_editIndex >= 0 && m_editIndex < Count()) {
        const std::string text = RenamedItem(m_edit->Text());
        const int index = m_editIndex;
        DeleteString(index);
        InsertString(index, text);
        // Replacing the item leaves nothing selected.
        SetCurSel(-1);
    }
    DropEdit();
    if (IsLive()) RedrawNow();
}
