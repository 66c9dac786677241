// The owner-drawn list: storage, selection, top index, item rectangles, mouse.
#include "wnd_fixture.h"

#include "platform/wnd/list_widget.h"

namespace plat::test {
namespace {

// Items 16 pixels high; logs every single-item draw request.
struct Sixteen : ListWidget {
    // Null until a test sets it, so the drawing done during SetUp is not recorded.
    Log* log = nullptr;
    // The sums in these tests rest on this height: 132 / 16 gives 8 whole items, or 128 pixels.
    int MeasureItem() override { return 16; }
    void DrawItem(Canvas& canvas, const DrawItemInfo& info) override {
        // Requests to draw an entire item are left out, so the log holds only changes of selection
        // and focus.
        if (log && info.action != DrawItemInfo::Action::DrawEntire) {
            log->push_back((info.action == DrawItemInfo::Action::Select ? "select " : "focus ") +
                           std::to_string(info.item) + (info.selected ? " on" : " off"));
        }
        ListWidget::DrawItem(canvas, info);
    }
};

// Twelve items with eight in view, so the top index can go no higher than 12 - 8 = 4.
class List : public WndTest {
public:
    Sixteen* list = nullptr;
    void SetUp() override {
        LogWindow& top = Top("top");
        list = top.MakeChild<Sixteen>();
        list->Create(top, {20, 20, 220, 152});  // 132 high: shrinks to 8 whole items
        for (int i = 0; i < 12; ++i) list->AddString("item" + std::to_string(i));
        Settle();
    }
};

TEST_F(List, IntegralHeightItemRectsAndHitTest) {
    EXPECT_EQ(list->GetRect().Height(), 128);
    EXPECT_EQ(list->VisibleCount(), 8);
    EXPECT_EQ(list->GetItemRect(3), (Rect{0, 48, 200, 64}));
    EXPECT_FALSE(list->GetItemRect(12));
    EXPECT_FALSE(list->GetItemRect(-1));
    list->SetTopIndex(2);
    // An item scrolled out above still has a rectangle: (1 - 2) * 16 = -16. Only an index outside
    // the list gives none.
    EXPECT_EQ(list->GetItemRect(1), (Rect{0, -16, 200, 0}));
    // 17 / 16 is row 1, and with top index 2 that is item 3. A point below the last row gives -1.
    EXPECT_EQ(list->ItemAt({5, 17}), 3);
    EXPECT_EQ(list->ItemAt({5, 200}), -1);
    list->ResetContent();
    EXPECT_FALSE(list->GetItemRect(0));
    EXPECT_EQ(list->GetCurSel(), -1);
}

// The selection stays with its item, not its index: with item 5 selected, an insert at 0 makes it
// 6 and a delete at 1 makes it 4. Deleting the selected item, or selecting an index out of range,
// leaves -1.
TEST_F(List, SelectionFollowsInsertsAndDeletes) {
    struct Case {
        const char* name;
        std::function<void(ListWidget&)> change;
        int selection;
        int count;
    } cases[] = {
        {"insert before", [](ListWidget& l) { l.InsertString(0, "new"); }, 6, 13},
        {"insert after", [](ListWidget& l) { l.InsertString(9, "new"); }, 5, 13},
        {"append", [](ListWidget& l) { l.InsertString(-1, "new"); }, 5, 13},
        {"delete before", [](ListWidget& l) { l.DeleteString(1); }, 4, 11},
        {"delete selected", [](ListWidget& l) { l.DeleteString(5); }, -1, 11},
        {"delete out of range", [](ListWidget& l) { EXPECT_FALSE(l.DeleteString(12)); }, 5, 12},
        {"select out of range", [](ListWidget& l) { l.SetCurSel(12); }, -1, 12},
    };
    for (const Case& c : cases) {
        // Each case starts from twelve fresh items, since the changes would otherwise add up.
        list->ResetContent();
        for (int i = 0; i < 12; ++i) list->AddString("item" + std::to_string(i));
        list->SetCurSel(5);
        c.change(*list);
        EXPECT_EQ(list->GetCurSel(), c.selection) << c.name;
        EXPECT_EQ(list->Count(), c.count) << c.name;
    }
    EXPECT_EQ(list->GetText(0), "item0");
    EXPECT_EQ(list->GetText(99), "");
}

TEST_F(List, SetCurSelScrollsIntoViewByTheLeastAmount) {
    struct Case {
        // From top 0 the view holds items 0 to 7, so selecting 8 needs top 1 and 11 needs top 4.
        // An item above the view becomes the top itself, as with {4, 2, 2}; one already in view
        // moves nothing.
        int top, select, expectTop;
    } cases[] = {{0, 7, 0}, {0, 8, 1}, {0, 11, 4}, {4, 2, 2}, {4, 6, 4}};
    for (const Case& c : cases) {
        list->SetTopIndex(c.top);
        list->SetCurSel(c.select);
        EXPECT_EQ(list->TopIndex(), c.expectTop) << c.select;
    }
    list->SetTopIndex(50);
    EXPECT_EQ(list->TopIndex(), 4);  // no further than the last page
}

TEST_F(List, ClickSelectsAndFocusesDragPastTheEdgeScrolls) {
    list->log = &log;
    // The list starts at desktop y 20, so this is 3 pixels into item 2.
    Click({30, 20 + 2 * 16 + 3});
    desktop.RunPending();
    EXPECT_EQ(list->GetCurSel(), 2);
    EXPECT_TRUE(list->HasFocus());
    EXPECT_EQ(Only("select"), (Log{"select 2 on"}));  // nothing was selected to show the focus on before

    // Held below the list, the selection walks on by itself, one item per tick.
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseDown, {30, 25}));
    // The list ends at desktop y 148, so 200 is well below it.
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseMove, {30, 200}));
    desktop.RunPending();
    // The press at y 25 falls on item 0, with items 0 to 7 in view. The move below the edge
    // selects the next one, 8, and scrolls by one row.
    EXPECT_EQ(list->GetCurSel(), 8);
    EXPECT_EQ(list->TopIndex(), 1);
    for (int i = 0; i < 2; ++i) {
        clock.Advance(ListWidget::kAutoScrollMs);
        desktop.RunPending();
    }
    EXPECT_EQ(list->GetCurSel(), 10);
    // The clock does not advance here, so the moves themselves step the selection: the first
    // reaches 11 and the second finds no further item.
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseMove, {30, 200}));
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseMove, {30, 200}));
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseUp, {30, 200}));
    desktop.RunPending();
    EXPECT_EQ(list->GetCurSel(), 11);  // and stops at the last item
    EXPECT_EQ(list->TopIndex(), 4);
    EXPECT_EQ(desktop.Capture(), nullptr);
    clock.Advance(1000);
    desktop.RunPending();
    EXPECT_EQ(list->GetCurSel(), 11);
}

}  // namespace
}  // namespace plat::test
