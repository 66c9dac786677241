/*
 * Keeps a list of strings, one selection and a top index, and paints the rows that show through
 * the virtual DrawItem. Mouse, drag timer and keys all end in SetCurSel, which scrolls when the
 * new item is out of view and otherwise redraws just the two rows that changed. Row positions
 * derive from the top index and the item height, so a change to either repaints the whole list.
 */
#include "platform/wnd/list_widget.h"

#include <algorithm>

namespace plat {

namespace {
// Lines scrolled by one notch of the wheel.
constexpr int kWheelLines = 3;
}  // namespace

ListWidget::ListWidget() = default;

void ListWidget::OnCreate() {
    // Measured here and not in the constructor, where a virtual call would not reach a derived
    // class's MeasureItem. The height is a divisor throughout, hence at least 1.
    m_itemHeight = std::max(1, MeasureItem());
    ApplyIntegralHeight();
}

int ListWidget::MeasureItem() {
    const std::shared_ptr<Font> font = Font::System();
    return font ? font->Height() : 16;
}

void ListWidget::SetItemHeight(int height) {
    m_itemHeight = std::max(1, height);
    ApplyIntegralHeight();
    Invalidate();
}

void ListWidget::ApplyIntegralHeight() {
    if (!m_integralHeight) return;
    const Rect r = GetRect();
    const int whole = r.Height() / m_itemHeight;
    // A height of 100 with 16-pixel items holds 6 whole ones and shrinks to 96. A window shorter
    // than one item keeps its size, as it would otherwise vanish.
    if (whole >= 1 && whole * m_itemHeight != r.Height())
        SetRect({r.left, r.top, r.right, r.top + whole * m_itemHeight});
}

int ListWidget::VisibleCount() const {
    return std::max(0, ClientRect().Height() / m_itemHeight);
}

int ListWidget::ClampTop(int top) const {
    // With 10 items and 4 visible, top ranges from 0 to 6. Counting at least one visible row keeps
    // top on a real item in a window too short for any.
    return std::clamp(top, 0, std::max(0, Count() - std::max(1, VisibleCount())));
}

int ListWidget::AddString(std::string text) {
    return InsertString(-1, std::move(text));
}

int ListWidget::InsertString(int index, std::string text) {
    if (index < 0 || index > Count()) index = Count();
    m_items.insert(m_items.begin() + index, std::move(text));
    // Keeps the selection on the same string when that string moves down; -1 is below every index
    // and stays.
    if (m_selected >= index) ++m_selected;
    Invalidate();
    return index;
}

bool ListWidget::DeleteString(int index) {
    if (index < 0 || index >= Count()) return false;
    m_items.erase(m_items.begin() + index);
    if (m_selected == index) {
        m_selected = -1;
    } else if (m_selected > index) {
        --m_selected;
    }
    // One item fewer can leave top beyond the last full page.
    m_top = ClampTop(m_top);
    Invalidate();
    return true;
}

void ListWidget::ResetContent() {
    m_items.clear();
    m_selected = -1;
    m_top = 0;
    Invalidate();
}

std::string ListWidget::GetText(int index) const {
    return index >= 0 && index < Count() ? m_items[std::size_t(index)] : std::string();
}

void ListWidget::SetCurSel(int index) {
    if (index < 0 || index >= Count()) index = -1;
    const int old = m_selected;
    m_selected = index;
    if (index >= 0) {
        const int visible = std::max(1, VisibleCount());
        int top = m_top;
        if (index < top) top = index;
        // Scrolls just far enough to make index the last whole row: top 0, 4 visible and index 5
        // give top 2.
        if (index >= top + visible) top = index - visible + 1;
        if (top != m_top) {
            m_top = top;
            Invalidate();
            // The full repaint covers both the old and the new row.
            return;
        }
    }
    if (old == index) return;
    // m_selected already holds the new index, so the old row is drawn unselected. A -1 on either
    // side has no rectangle and draws nothing.
    RequestDraw(old, DrawItemInfo::Action::Select);
    RequestDraw(index, DrawItemInfo::Action::Select);
}

void ListWidget::SetTopIndex(int index) {
    const int top = ClampTop(index);
    if (top == m_top) return;
    m_top = top;
    Invalidate();
}

std::optional<Rect> ListWidget::GetItemRect(int index) const {
    if (index < 0 || index >= Count()) return std::nullopt;
    const int y = (index - m_top) * m_itemHeight;
    return Rect{0, y, ClientRect().Width(), y + m_itemHeight};
}

int ListWidget::ItemAt(Point p) const {
    if (!ClientRect().Contains(p)) return -1;
    // The containment test above has ruled out negative y, so the division cannot round up into
    // the first row.
    const int index = m_top + p.y / m_itemHeight;
    return index < Count() ? index : -1;
}

void ListWidget::DrawItem(Canvas& canvas, const DrawItemInfo& info) {
    canvas.FillRect(info.rect, info.selected ? Rgb(0, 0, 128) : Rgb(255, 255, 255));
    if (info.item >= 0) {
        canvas.SetBkMode(BkMode::Transparent);
        canvas.SetTextColor(info.selected ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
        canvas.TextOut(info.rect.left + 2, info.rect.top, GetText(info.item));
    }
    if (info.focused) canvas.DrawFocusRect(info.rect);
}

void ListWidget::OnPaint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), Rgb(255, 255, 255));
    // One row more than fits whole, for the partial row at the bottom edge.
    const int last = std::min(Count(), m_top + VisibleCount() + 1);
    for (int i = m_top; i < last; ++i) {
        const Rect r = *GetItemRect(i);
        CanvasSave save(canvas);
        canvas.IntersectClip(r);
        DrawItem(canvas,
                 {i, DrawItemInfo::Action::DrawEntire, i == m_selected, i == m_selected && HasFocus(), r});
    }
}

void ListWidget::RequestDraw(int index, DrawItemInfo::Action action) {
    if (!IsShown()) return;
    std::optional<Rect> r = GetItemRect(index);
    // An empty list still has to show focus, so its first row's place is used, with item -1.
    if (Count() == 0 && action == DrawItemInfo::Action::Focus)
        r = Rect{0, 0, ClientRect().Width(), m_itemHeight};
    if (!r || r->Intersect(ClientRect()).IsEmpty()) return;
    WindowCanvas dc(*this);
    dc.Get().IntersectClip(*r);
    DrawItem(dc.Get(),
             {Count() == 0 ? -1 : index, action, index >= 0 && index == m_selected, HasFocus(), *r});
}

void ListWidget::SelectFromUser(int index) {
    // A click below the last item gives -1 and keeps the current selection.
    if (index >= 0) SetCurSel(index);
}

void ListWidget::OnMouseDown(const InputEvent& event) {
    SetFocus();
    SelectFromUser(ItemAt(event.pos));
    m_dragging = true;
    SetCapture();
}

void ListWidget::OnMouseMove(const InputEvent& event) {
    if (m_dragging && HasCapture()) DragTo(event.pos.y);
}

// Past an edge this selects the item just beyond the visible rows, and SetCurSel scrolls to it:
// with top 5, a y of -3 selects item 4 and top becomes 4. The timer then repeats the step.
void ListWidget::DragTo(int y) {
    m_dragY = y;
    const bool outside = y < 0 || y >= ClientRect().Height();
    if (y < 0) {
        SelectFromUser(std::max(0, m_top - 1));
    } else if (y >= ClientRect().Height()) {
        SelectFromUser(std::min(Count() - 1, m_top + VisibleCount()));
    } else {
        SelectFromUser(ItemAt({0, y}));
    }
    if (outside) {
        SetTimer(kAutoScrollTimer, kAutoScrollMs);
    } else {
        KillTimer(kAutoScrollTimer);
    }
}

void ListWidget::OnTimer(int id) {
    if (id != kAutoScrollTimer) return;
    if (m_dragging && HasCapture()) {
        // A pointer at rest sends no moves, so the tick replays the last y.
        DragTo(m_dragY);
    } else {
        KillTimer(kAutoScrollTimer);
    }
}

void ListWidget::OnMouseUp(const InputEvent&) {
    m_dragging = false;
    KillTimer(kAutoScrollTimer);
    ReleaseCapture();
}

void ListWidget::OnCaptureLost() {
    m_dragging = false;
    KillTimer(kAutoScrollTimer);
}

void ListWidget::OnMouseWheel(const InputEvent& event) {
    // Positive is away from the user and scrolls up: one notch from top 5 gives 2.
    SetTopIndex(m_top - event.wheel * kWheelLines);
}

void ListWidget::OnKeyDown(const InputEvent& event) {
    switch (event.key) {
        case key::Up:
            SetCurSel(m_selected <= 0 ? 0 : m_selected - 1);
            break;
        case key::Down:
            // With nothing selected, -1 + 1 selects the first item; in an empty list the minimum
            // is -1, which selects nothing.
            SetCurSel(std::min(Count() - 1, m_selected + 1));
            break;
        case key::Home:
            SetCurSel(0);
            break;
        case key::End:
            SetCurSel(Count() - 1);
            break;
        default:
            break;
    }
}

}  // namespace plat
