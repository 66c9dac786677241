#pragma once
// The "scroll{" block of a layout script: a list of items browsed with three navigation
// buttons, and pictures that show the current item. An item's kind is its first word:
// "right" and "left" go to the next item of another kind, "type" to the next of the same kind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wnd/window.h"
#include "skinui/img_view.h"
#include "skinui/scroll_selector_base.h"
#include "skinui/skin_button.h"

// A window object only so that the dialog can keep it with its controls; it shows nothing itself.
class CScrollSelector : public CScrollSelectorBase {
public:
    CScrollSelector() = default;
    ~CScrollSelector() override;

    // Reads the block (lines "but ...", "jbut ...", "image <jpeg id> <x> <y>", "scrollsize <n>"
    // followed by n item lines; anything else is skipped) and creates its buttons and pictures
    // as children of parent, moved by offset. The count is the number of item lines read.
    void Parse(std::string_view block, plat::Window& parent, plat::Point offset);
    // The list alone, without windows.
    void SetItems(std::vector<std::string> items);

    // True when id is one of the navigation buttons'; the index and the pictures follow.
    using plat::Window::OnCommand;
    bool OnCommand(int id);
    bool OnSelectorCommand(unsigned id) override { return OnCommand(int(id)); }
    int GetIndex() const override { return m_index; }
    // Clamped to the items (0 when there are none); the pictures follow.
    void SetIndex(int index) override;
    // The current item's first word and what follows its first blank.
    void SplitItem(std::string& kind, std::string& rest) const;
    // An item's first word; empty outside the list.
    void ItemType(std::string& kind, int index) const;
    int Count() const { return int(m_items.size()); }
    const std::vector<CImgView*>& Views() const { return m_views; }

    void SetNavigationIds(int left, int right, int type) {
        m_leftId = left;
        m_rightId = right;
        m_typeId = type;
    }

private:
    // The first item from the current one on, stepping by step with wrapping, whose kind is
    // (sameKind) or is not the current item's; the index itself when none is.
    int Find(int step, bool sameKind) const;
    void ShowPictures();

    std::unique_ptr<CSkinButton> m_left;
    std::unique_ptr<CSkinButton> m_right;
    std::unique_ptr<CSkinButton> m_type;
    std::vector<std::unique_ptr<CSkinButton>> m_otherButtons;  // buttons of the block with no role
    std::vector<std::string> m_items;
    std::vector<CImgView*> m_views;  // children of the dialog, which owns them
    int m_index = 0;
    int m_leftId = -1;
    int m_rightId = -1;
    int m_typeId = -1;
    std::vector<int> m_pictureBases;
};
