#pragma once
// An owner-drawn list of strings with one selection: the items, the
// selection, the top index and the item rectangles, click and drag selection,
// and requests to draw single items. Derived classes draw the items
// (DrawItem) and measure them (MeasureItem, asked once when created).

#include <optional>
#include <string>
#include <vector>

#include "platform/wnd/window.h"

namespace plat {

struct DrawItemInfo {
    enum class Action { DrawEntire, Select, Focus };
    int item = -1;  // -1: the list is empty (a focus request only)
    Action action = Action::DrawEntire;
    bool selected = false;
    bool focused = false;
    Rect rect;
};

class ListWidget : public Window {
public:
    // While a drag holds the pointer past an edge, the list scrolls one item per tick.
    static constexpr int kAutoScrollTimer = 0x7E02;
    static constexpr unsigned kAutoScrollMs = 50;

    ListWidget();

    // Index of the new item.
    int AddString(std::string text);
    // Before index (-1 or past the end: at the end); index of the new item.
    int InsertString(int index, std::string text);
    // False when index is out of range; deleting the selected item leaves none selected.
    bool DeleteString(int index);
    void ResetContent();
    int Count() const { return int(m_items.size()); }
    // "" out of range.
    std::string GetText(int index) const;

    int GetCurSel() const { return m_selected; }
    // Selects index and scrolls it into view by as little as needed; an index
    // out of range leaves nothing selected.
    void SetCurSel(int index);
    int TopIndex() const { return m_top; }
    void SetTopIndex(int index);

    int ItemHeight() const { return m_itemHeight; }
    // With integral height on (the default) the window shrinks to whole items.
    void SetItemHeight(int height);
    void SetIntegralHeight(bool on) { m_integralHeight = on; }
    // Items that fit wholly in the client area.
    int VisibleCount() const;
    // (0, (index - top) * h, width, (index - top + 1) * h); nothing for an empty list or an index out of
    // range.
    std::optional<Rect> GetItemRect(int index) const;
    // The item under a client point, or -1.
    int ItemAt(Point p) const;

protected:
    // The item height; by default the System font's height.
    virtual int MeasureItem();
    // Draws one item into its rectangle (the canvas is clipped to it).
    virtual void DrawItem(Canvas& canvas, const DrawItemInfo& info);

    void OnCreate() override;
    bool OnEraseBackground(Canvas&) override { return true; }
    void OnPaint(Canvas& canvas) override;
    void OnMouseDown(const InputEvent& event) override;
    void OnMouseMove(const InputEvent& event) override;
    void OnMouseUp(const InputEvent& event) override;
    void OnCaptureLost() override;
    void OnTimer(int id) override;
    void OnMouseWheel(const InputEvent& event) override;
    void OnKeyDown(const InputEvent& event) override;
    void OnSetFocus(Window*) override { RequestDraw(m_selected, DrawItemInfo::Action::Focus); }
    void OnKillFocus(Window*) override { RequestDraw(m_selected, DrawItemInfo::Action::Focus); }

    // Draws one item now, outside painting.
    void RequestDraw(int index, DrawItemInfo::Action action);

private:
    void ApplyIntegralHeight();
    void SelectFromUser(int index);
    int ClampTop(int top) const;
    // Selects the item under a client y while dragging; past an edge, the next item beyond it.
    void DragTo(int y);

    std::vector<std::string> m_items;
    int m_selected = -1;
    int m_top = 0;
    int m_itemHeight = 16;
    bool m_integralHeight = true;
    bool m_dragging = false;
    int m_dragY = 0;
};

}  // namespace plat
