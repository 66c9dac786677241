#pragma once
// The list of the layout scripts: items in four script colours, the selection
// driven by a skinned scroller beside it, and an in-place edit over an item to
// rename it. Every item ends in a two-character suffix that is never shown; its
// last character "0" marks the item.

#include <memory>
#include <string>

#include "platform/wnd/list_widget.h"
#include "skinui/layout_script.h"
#include "skinui/scroller.h"
#include "skinui/skin_edit.h"
#include "skinui/skin_image.h"

class CSkinListBox : public plat::ListWidget {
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

    CScroller* Scroller() const { return m_scroller.get(); }
    plat::Pixel BackColour() const { return m_back; }
    plat::Pixel SelectionColour() const { return m_selection; }
    plat::Pixel MarkedColour() const { return m_marked; }
    plat::Pixel TextColour() const { return m_text; }

protected:
    int MeasureItem() override;
    void DrawItem(plat::Canvas& dc, const plat::DrawItemInfo& info) override;
    void OnPaint(plat::Canvas& dc) override;
    void OnDestroy() override;
    void OnKeyDown(const plat::InputEvent& e) override;
    bool OnMessage(const plat::Message& m) override;

private:
    void DrawItemText(plat::Canvas& dc, const std::string& item, const plat::Rect& rect) const;
    void DropEdit();

    plat::Pixel m_back = 0;
    plat::Pixel m_selection = 0;
    plat::Pixel m_marked = 0;
    plat::Pixel m_text = 0;
    std::unique_ptr<CScroller> m_scroller;
    EditSpec m_editSpec;  // the in-place edit's line; top and bottom are the item's
    std::unique_ptr<CSkinEdit> m_edit;
    int m_editIndex = -1;  // the item the open edit renames
};
