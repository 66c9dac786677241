#pragma once
// The list of the layout scripts: items in four script colours, the selection
// driven by a skinned scroller beside it, and an in-place edit over an item to
// rename it. Every item ends in a two-character suffix that is never shown; its
// last character "0" marks the item.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wnd/window.h"
#include "skinui/layout_script.h"
#include "skinui/scroller.h"
#include "skinui/skin_edit.h"
#include "skinui/skin_image.h"

class CSkinListBox : public plat::Window {
public:
    CSkinListBox() = default;
    ~CSkinListBox() override;

    bool CreateFromScript(const std::string& line, plat::Window* parent, const CSkinImage* face);
    bool CreateFromSpec(const ListBoxSpec& spec, plat::Window* parent, const CSkinImage* face,
                        const plat::ResourceModule* module = nullptr);

    // In-place rename of the selected item (item 0 when none is selected).
    void BeginEdit();
    // Closes the in-place edit; unless cancel, the item it was opened on takes its text.
    void EndEdit(bool cancel);
    CSkinEdit* InPlaceEdit() const { return m_edit.get(); }
    // The edit line the in-place edit is built from, with top and bottom to fill in.
    const std::string& EditLineTemplate() const { return m_editLine; }

    // ---- the list itself ----
    int AddString(const std::string& item);
    int InsertString(int index, const std::string& item);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return int(m_items.size()); }
    std::string GetText(int index) const;
    int GetCurSel() const { return m_sel; }
    // An index outside the items removes the selection; a selected item is scrolled into view.
    void SetCurSel(int index);
    int GetTopIndex() const { return m_top; }
    int ItemHeight() const { return m_itemHeight; }
    std::optional<plat::Rect> GetItemRect(int index) const;

    CScroller* Scroller() const { return m_scroller.get(); }
    plat::Pixel BackColour() const { return m_back; }
    plat::Pixel SelectionColour() const { return m_selection; }
    plat::Pixel MarkedColour() const { return m_marked; }
    plat::Pixel TextColour() const { return m_text; }

    // Draws one item as a selection or focus change shows it.
    void DrawItem(plat::Canvas& dc, int index, const plat::Rect& rect, bool selected, bool focused) const;

protected:
    void OnDestroy() override;
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseDown(const plat::InputEvent& e) override;
    void OnMouseMove(const plat::InputEvent& e) override;
    void OnMouseUp(const plat::InputEvent& e) override;
    void OnKeyDown(const plat::InputEvent& e) override;
    bool OnMessage(const plat::Message& m) override;

private:
    int ItemAt(plat::Point p) const;
    void DropEdit();

    plat::Pixel m_back = 0;
    plat::Pixel m_selection = 0;
    plat::Pixel m_marked = 0;
    plat::Pixel m_text = 0;
    std::unique_ptr<CScroller> m_scroller;
    std::string m_editLine;
    std::unique_ptr<CSkinEdit> m_edit;
    int m_editIndex = -1;  // the item the open edit renames

    std::vector<std::string> m_items;
    int m_sel = -1;
    int m_top = 0;
    int m_itemHeight = 16;
    bool m_dragging = false;
};
