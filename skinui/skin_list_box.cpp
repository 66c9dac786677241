#include "skinui/skin_list_box.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/wnd/desktop.h"
#include "skinui/list_item_text.h"

namespace {

std::string ColourColumns(plat::Pixel c) {
    return std::to_string((c >> 16) & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " + std::to_string(c & 0xFF);
}

// Frees a control once none of its handlers is running, so that it may be the
// one whose handler asked for it.
template <class T>
void DeleteSoon(std::unique_ptr<T>& control) {
    if (!control) return;
    if (plat::Desktop* desktop = control->GetDesktop(); desktop && control->IsLive())
        desktop->DeleteLater(std::move(control));
    control.reset();
}

}  // namespace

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
    // The columns of an `edit` line named "edit"; top and bottom are the item's,
    // filled in when an edit opens.
    m_editLine = "edit 0 4000 0 %d " + std::to_string(spec.list.Width()) + " %d " + ColourColumns(m_text) + " " +
                 ColourColumns(m_back);
    if (!parent) return false;
    m_scroller = std::make_unique<CScroller>();
    m_scroller->Create(face, spec.track, spec.thumb.c_str(), parent, this, module);
    if (!Create(*parent, spec.list, 100)) return false;
    const std::shared_ptr<plat::Font>& font = plat::Font::System();
    if (font) m_itemHeight = std::max(1, font->TextExtent("PROBE_TXT").cy);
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

// ---- items ------------------------------------------------------------------------

int CSkinListBox::AddString(const std::string& item) {
    m_items.push_back(item);
    Invalidate();
    return int(m_items.size()) - 1;
}

int CSkinListBox::InsertString(int index, const std::string& item) {
    if (index < 0 || index > GetCount()) index = GetCount();
    m_items.insert(m_items.begin() + index, item);
    if (m_sel >= index) ++m_sel;
    Invalidate();
    return index;
}

int CSkinListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    m_items.erase(m_items.begin() + index);
    if (m_sel == index)
        m_sel = -1;
    else if (m_sel > index)
        --m_sel;
    m_top = std::clamp(m_top, 0, std::max(0, GetCount() - 1));
    Invalidate();
    return GetCount();
}

void CSkinListBox::ResetContent() {
    m_items.clear();
    m_sel = -1;
    m_top = 0;
    Invalidate();
}

std::string CSkinListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? m_items[std::size_t(index)] : std::string();
}

void CSkinListBox::SetCurSel(int index) {
    if (index < 0 || index >= GetCount()) {
        m_sel = -1;
        Invalidate();
        return;
    }
    m_sel = index;
    const int visible = std::max(1, ClientRect().Height() / m_itemHeight);
    if (m_sel < m_top) m_top = m_sel;
    if (m_sel >= m_top + visible) m_top = m_sel - visible + 1;
    Invalidate();
}

std::optional<plat::Rect> CSkinListBox::GetItemRect(int index) const {
    if (index < 0 || index >= GetCount()) return std::nullopt;
    return plat::Rect::FromSize(0, (index - m_top) * m_itemHeight, ClientRect().Width(), m_itemHeight);
}

int CSkinListBox::ItemAt(plat::Point p) const {
    if (p.y < 0 || p.x < 0 || p.x >= ClientRect().Width()) return -1;
    const int index = m_top + p.y / m_itemHeight;
    return index < GetCount() ? index : -1;
}

// ---- painting ---------------------------------------------------------------------

void CSkinListBox::OnPaint(plat::Canvas& dc) {
    const plat::Rect client = ClientRect();
    dc.FillRect(client, m_back);
    dc.SetBkMode(plat::BkMode::Transparent);
    for (int i = m_top; i < GetCount(); ++i) {
        const plat::Rect rect = *GetItemRect(i);
        if (rect.bottom > client.bottom) break;
        const std::string& item = m_items[std::size_t(i)];
        if (item.empty()) continue;
        if (i == m_sel) dc.FillRect(rect, m_selection);
        dc.SetTextColor(IsMarkedItem(item) ? m_marked : m_text);
        dc.DrawText(ShownItemText(item), rect, plat::kTextLeft | plat::kTextSingleLine);
    }
    if (HasFocus() && m_sel >= 0 && GetItemRect(m_sel)->bottom <= client.bottom) dc.DrawFocusRect(*GetItemRect(m_sel));
}

void CSkinListBox::DrawItem(plat::Canvas& dc, int index, const plat::Rect& rect, bool selected, bool focused) const {
    dc.FillRect(rect, selected ? m_selection : m_back);
    if (focused) dc.DrawFocusRect(rect);
    const std::string item = GetText(index);
    if (item.empty()) return;
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.SetTextColor(IsMarkedItem(item) ? m_marked : m_text);
    dc.DrawText(ShownItemText(item), rect, plat::kTextLeft | plat::kTextSingleLine);
}

// ---- input ------------------------------------------------------------------------

void CSkinListBox::OnMouseDown(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    SetFocus();
    SetCapture();
    m_dragging = true;
    if (int index = ItemAt(e.pos); index >= 0) SetCurSel(index);
    RedrawNow();
}

void CSkinListBox::OnMouseMove(const plat::InputEvent& e) {
    if (!m_dragging) return;
    const int index = ItemAt(e.pos);
    if (index >= 0 && index != m_sel) {
        SetCurSel(index);
        RedrawNow();
    }
}

void CSkinListBox::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left || !m_dragging) return;
    m_dragging = false;
    ReleaseCapture();
}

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
    DeleteSoon(m_edit);
    m_editIndex = -1;
}

void CSkinListBox::BeginEdit() {
    DropEdit();
    const int index = m_sel >= 0 ? m_sel : 0;
    std::optional<plat::Rect> rect = GetItemRect(index);
    if (!rect) return;
    EditSpec spec;
    std::string error;
    std::string columns = m_editLine;
    columns.replace(columns.find("%d"), 2, std::to_string(rect->top));
    columns.replace(columns.find("%d"), 2, std::to_string(rect->bottom));
    if (!ParseEditColumns(columns, spec, error)) return;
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
    if (!cancel && m_editIndex >= 0 && m_editIndex < GetCount()) {
        const std::string text = RenamedItem(m_edit->Text());
        const int index = m_editIndex;
        DeleteString(index);
        InsertString(index, text);
        // Replacing the item leaves nothing selected.
        m_sel = -1;
    }
    DropEdit();
    if (IsLive()) RedrawNow();
}
