// The dialog's side of scroll selectors: their index kept in the settings from
// one showing to the next, and the button commands offered to them.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/skinui/dialogs/dialog_fixture.h"

namespace skintest {
namespace {

// A selector that takes the id its block names and that of its one navigation button (50 above).
class FakeSelector : public CScrollSelectorBase {
public:
    // Starts at a value that no test stores, so reading 0 later proves that the dialog called
    // SetIndex even without a saved index.
    int index = -5;
    std::vector<unsigned> taken;
    unsigned ownId = 0;
    std::unique_ptr<CSkinButton> nav;

    int GetIndex() const override { return index; }
    void SetIndex(int i) override { index = i; }
    bool OnSelectorCommand(unsigned id) override {
        // Refusing an id lets the next selector be asked: 2081 is refused by the selector with id
        // 2030 and taken by the one with 2031, as 2031 + 50.
        if (id != ownId && id != ownId + 50) return false;
        taken.push_back(id);
        ++index;
        return true;
    }
};

class SelectorDialog : public CSkinDialog {
public:
    using CSkinDialog::CSkinDialog;
    // Non-owning pointers: BuildScrollSelector hands each selector over in a unique_ptr, so use
    // these only while the dialog still holds the selectors.
    std::vector<FakeSelector*> made;
    std::vector<std::string> seen;

protected:
    bool OnButton(const std::string& name, unsigned id) override {
        seen.push_back(name + " " + std::to_string(id));
        // Returning false leaves the click to the dialog's usual routing, so the hook records it
        // without changing the outcome.
        return false;
    }
    std::unique_ptr<CScrollSelectorBase> BuildScrollSelector(const ScrollBlock& block) override {
        auto selector = std::make_unique<FakeSelector>();
        // The body is a number and a newline; stoi stops at the newline, and throws if a block
        // holds no number.
        selector->ownId = unsigned(std::stoi(block.body));
        selector->Create(*this, {150, 0, 200, 20});
        selector->nav = std::make_unique<CSkinButton>();
        // The button's parent is the dialog, not the selector, so its command arrives at the
        // dialog and has to be offered back to the selectors.
        selector->nav->CreateFromSpec(
            {ButtonKind::Jbut, "left", -1, "NAV", int(selector->ownId) + 50, 150, 30}, this, nullptr,
            Module());
        // The pointer must be noted before the return moves ownership away.
        made.push_back(selector.get());
        return selector;
    }
};

class Selectors : public DialogTest {
protected:
    CRegistryKey key;
    std::string folder;

    void SetUp() override {
        DialogTest::SetUp();
        folder = ::testing::TempDir() + "skin_selector_settings_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test's name keeps the folders of different tests apart, but an earlier run may have
        // left values in this one, which would upset the expected defaults.
        std::filesystem::remove_all(folder);
        ASSERT_EQ(key.OpenFolder(folder), 0) << key.LastError();
        CSkinDialog::SetSettings(&key);
        Button("PICK");
        Button("NAV");
        // The first button shares id 2030 with the first block. The second has 2032, which matches
        // neither 2030 and 2031 nor their navigation ids 2080 and 2081.
        Script("sel",
               "face FACE 0 0\n"
               "scroll{\n2030\n}\n"
               "scroll{\n2031\n}\n"
               "jbut PICK 2030 10 10\n"
               "jbut PICK 2032 10 40\n");
    }
    void TearDown() override {
        // The settings pointer is shared by all dialogs, so it is cleared before the key it points
        // to is closed and its folder deleted.
        CSkinDialog::SetSettings(nullptr);
        key.Close();
        std::filesystem::remove_all(folder);
        DialogTest::TearDown();
    }
};

// Selectors are numbered from 0 in script order. The unsaved first one starts at 0 and is saved as
// 7, the second keeps its 3, and no entry appears for a third.
TEST_F(Selectors, IndexesComeFromAndGoToTheSettings) {
    ASSERT_TRUE(key.WriteInt("SEL\\scroller1", 3));  // names compare without case
    {
        SelectorDialog dialog("sel", nullptr, main, false, 1, &module);
        // Queued before DoModal, because the step has to run while the modal loop is active.
        backend.Script([&] {
            ASSERT_EQ(dialog.made.size(), 2u);
            EXPECT_EQ(dialog.made[0]->index, 0);
            EXPECT_EQ(dialog.made[1]->index, 3);
            dialog.made[0]->index = 7;
            dialog.EndDialog(1);
        });
        dialog.DoModal();
    }
    EXPECT_EQ(key.GetInt("sel\\scroller0", -1), 7);
    EXPECT_EQ(key.GetInt("sel\\scroller1", -1), 3);
    EXPECT_EQ(key.GetInt("sel\\scroller2", -1), -1);
}

TEST_F(Selectors, ButtonCommandsAreOfferedToTheSelectors) {
    SelectorDialog dialog("sel", nullptr, main, false, 1, &module);
    backend.Script([&] {
        // A push button whose id a selector takes keeps the dialog open.
        Click(*dialog.Buttons()[0]);
        // A selector's own button: the hook sees it as "empty", then the selector gets it.
        Click(*dialog.made[1]->nav);
    });
    backend.Script([&] {
        EXPECT_TRUE(dialog.IsVisible());
        EXPECT_EQ(dialog.made[0]->taken, std::vector<unsigned>{2030});
        EXPECT_EQ(dialog.made[1]->taken, std::vector<unsigned>{2081});
        Click(*dialog.Buttons()[1]);  // nobody takes 2032: it ends the dialog
    });
    // With no selector taking it, the button's own id becomes the dialog's result.
    EXPECT_EQ(dialog.DoModal(), 2032);
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"PICK 2030", "empty 2081", "PICK 2032"}));
}

// Uses CSkinDialog itself, so the selector comes from its own BuildScrollSelector and not from the
// fake. The saved 2 must be loaded, and the 1 set during the showing must be written back.
TEST_F(Selectors, ScrollBlocksMakeSelectorsThatKeepTheirIndex) {
    Script("real", "face FACE 0 0\nscroll{\nscrollsize 3\nright one\nleft two\nright three\n}\n");
    ASSERT_TRUE(key.WriteInt("real\\scroller0", 2));
    {
        CSkinDialog dialog("real", nullptr, main, false, 1, &module);
        backend.Script([&] {
            ASSERT_EQ(dialog.ScrollSelectors().size(), 1u);
            EXPECT_EQ(dialog.ScrollSelectors()[0]->GetIndex(), 2);
            dialog.ScrollSelectors()[0]->SetIndex(1);
            dialog.EndDialog(1);
        });
        dialog.DoModal();
    }
    EXPECT_EQ(key.GetInt("real\\scroller0", -1), 1);
}

}  // namespace
}  // namespace skintest
