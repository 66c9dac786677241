// The folder picker driven as a user would: keys and clicks on a headless desktop.
#include "platform/shell/folder_picker.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "../wnd/wnd_fixture.h"
#include "picker_tree.h"
#include "platform/wnd/list_widget.h"

namespace plat::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Drives PickFolder with real key and mouse events. Tests queue steps that run inside the modal
// call and use the helpers below to find widgets and aim clicks at them.
class Picker : public WndTest {
public:
    void SetUp() override {
        desktop.SetMainWindow(&Top("main"));
        Settle();
        root = MakeTree(
            {"Music/Guitar/", "Music/Piano/", "Music/song.mp3", "photos/", ".config/", "readme.txt"});
    }
    FolderPicker& Shown() { return *dynamic_cast<FolderPicker*>(desktop.ModalWindow()); }
    // Finds the list among the picker's direct children by type, since it is looked up without an
    // id. It throws rather than returning null because callers use the reference at once.
    ListWidget& List() {
        for (Window* w : Shown().Children())
            if (auto* list = dynamic_cast<ListWidget*>(w)) return *list;
        throw std::logic_error("the picker has no list");
    }
    // r is in the coordinates of w, while clicks take desktop coordinates, hence the conversion.
    Point Centre(Window& w, Rect r) { return w.ToDesktop({(r.left + r.right) / 2, (r.top + r.bottom) / 2}); }
    // The entry named name, clicked once (highlight) or twice (open).
    void ClickEntry(const std::string& name, int times = 1) {
        const Names entries = Shown().Entries();
        const auto at = std::find(entries.begin(), entries.end(), name);
        // A failed ASSERT returns from this helper only; the calling step goes on without the
        // click.
        ASSERT_NE(at, entries.end()) << name;
        // The position in Entries() is also the row in the list widget, ".." included, so the
        // index found above selects the rectangle to click.
        const Point p = Centre(List(), *List().GetItemRect(int(at - entries.begin())));
        // Two clicks on the same point act as a double click, which opens the entry.
        for (int i = 0; i < times; ++i) Click(p);
    }
    void ClickButton(int id) {
        Window* b = Shown().FindChild(id);
        Click(Centre(*b, b->ClientRect()));
    }
    using Step = std::function<void(Picker&)>;
    // Runs the picker; each step runs once the picker has handled what the step before did.
    std::optional<std::string> Run(std::string_view start, std::vector<Step> steps) {
        // The steps must be queued before PickFolder, which blocks until the picker closes. Each
        // script holds its own copy of the step.
        for (Step& step : steps) backend.Script([this, step] { step(*this); });
        auto result = PickFolder(desktop, "Select dir 1", start, root.string());
        EXPECT_EQ(backend.ScriptLeft(), 0u);
        // Only the main window may remain, which shows that the picker has been taken off the
        // desktop.
        EXPECT_EQ(desktop.TopLevels().size(), 1u);
        return result;
    }
    // Chosen folders come back with a trailing slash. An empty relative path is handled apart
    // because root / "" already ends in a slash and would get a second one.
    std::string At(const std::string& relative) const {
        return (relative.empty() ? root : root / relative).string() + "/";
    }

    fs::path root;
};

// Enter on the list opens the highlighted entry, or chooses the folder shown when nothing is
// highlighted. OK chooses the highlighted sub-folder if there is one, otherwise the folder shown.
TEST_F(Picker, KeysAndClicksChooseAFolder) {
    struct Case {
        const char* name;
        const char* start;
        std::vector<Step> steps;
        std::optional<std::string> result;  // relative to the tree; nullopt: cancelled
    } cases[] = {
        {"Enter takes the start folder", "music", {[](Picker& t) { t.Press(key::Return); }}, "Music"},
        {"Escape cancels", "music", {[](Picker& t) { t.Press(key::Escape); }}, std::nullopt},
        {"Cancel button", "music", {[](Picker& t) { t.ClickButton(kIdCancel); }}, std::nullopt},
        {"a highlighted sub-folder is chosen",
         "",
         {[](Picker& t) { t.ClickEntry("photos"); }, [](Picker& t) { t.ClickButton(kIdOk); }},
         "photos"},
        {"arrows and Enter open, Tab and Enter on OK choose",
         "",
         {[](Picker& t) {
             // The first Down lands on "..", the second on Music, and Enter opens it. End then
             // reaches Piano, the last entry there, and Tab moves to OK so that Enter chooses
             // Piano instead of opening it.
             t.Press(key::Down);  // ..
             t.Press(key::Down);  // Music
             t.Press(key::Return);
             t.Press(key::End);  // Piano
             t.Press(key::Tab);
             t.Press(key::Return);
         }},
         "Music/Piano"},
        {"double clicks go down, Backspace goes up",
         "",
         {[](Picker& t) { t.ClickEntry("Music", 2); }, [](Picker& t) { t.ClickEntry("Guitar", 2); },
          [](Picker& t) {
              // Guitar has no sub-folders, so only the way up is listed. Backspace returns to
              // Music, and Enter then chooses it.
              EXPECT_EQ(t.Shown().Entries(), Names{".."});
              t.Press(key::Backspace);
              t.Press(key::Return);
          }},
         "Music"},
        {".. goes up and chooses the folder shown, not the one left",
         "music/guitar",
         {[](Picker& t) { t.ClickEntry("..", 2); }, [](Picker& t) { t.ClickEntry(".."); },
          [](Picker& t) {
              t.Press(key::Tab);  // Enter on OK rather than on the highlighted ".."
              t.Press(key::Return);
          }},
         "Music"},
        {"Enter on a focused Cancel cancels",
         "",
         {[](Picker& t) {
             // Focus starts on the list, so two Tabs pass OK and reach Cancel, where Enter acts on
             // the focused button.
             t.Press(key::Tab);
             t.Press(key::Tab);
             t.Press(key::Return);
         }},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = Run(c.start, c.steps);
        // Expected results are relative to the tree, and At turns them into the absolute form with
        // its trailing slash; cancelled cases compare as nullopt.
        EXPECT_EQ(result, c.result ? std::optional<std::string>(At(*c.result)) : std::nullopt) << c.name;
    }
}

TEST_F(Picker, ListsOnlyVisibleSubfoldersAndShowsTheChoice) {
    Run("", {[](Picker& t) {
                 // The tree also holds readme.txt and .config, which must not appear.
                 EXPECT_EQ(t.Shown().Entries(), (Names{"..", "Music", "photos"}));
                 EXPECT_EQ(t.Shown().Folder(), t.root.string());
                 t.ClickEntry("Music");
             },
             [](Picker& t) {
                 // Highlighting changes the choice but not the folder shown, and the path is
                 // reported without a trailing slash.
                 EXPECT_EQ(t.Shown().Highlighted(), (t.root / "Music").string());
                 // PICKER_SHOT=file.png keeps a picture of the picker to look at.
                 if (const char* shot = std::getenv("PICKER_SHOT")) t.desktop.SaveScreenshot(shot);
                 t.Press(key::Escape);
             }});
}

TEST_F(Picker, LongAndUndecodableNamesAreShown) {
    const std::string longName(120, 'w');
    // The bytes 0xFF and 0xFE never occur in valid UTF-8. However the name is drawn, its raw bytes
    // must survive in the entries and the result, or the path would no longer name the folder.
    const std::string badName = "bad\xff\xfe";
    fs::create_directories(root / longName / "inner");
    fs::create_directory(root / badName);
    // Goes into the long name and back first, so that the second name is clicked in a list that
    // has been filled again.
    const auto result =
        Run("", {[&](Picker& t) { t.ClickEntry(longName, 2); },
                 [&](Picker& t) {
                     EXPECT_EQ(t.Shown().Entries(), (Names{"..", "inner"}));
                     t.Press(key::Backspace);
                 },
                 [&](Picker& t) { t.ClickEntry(badName); }, [](Picker& t) { t.ClickButton(kIdOk); }});
    EXPECT_EQ(result, At(badName));
}

TEST_F(Picker, MissingStartOpensTheDeepestFolderFound) {
    // Neither Drums nor Old exists, so Music opens. This fallback is silent, unlike a folder that
    // exists but cannot be read, which sets the error line.
    const auto result = Run("MUSIC\\Drums\\Old", {[](Picker& t) {
                                EXPECT_EQ(t.Shown().Folder(), (t.root / "Music").string());
                                EXPECT_EQ(t.Shown().Error(), "");
                                t.Press(key::Return);
                            }});
    EXPECT_EQ(result, At("Music"));
}

TEST_F(Picker, UnreadableFolderIsReportedAndThePickerStays) {
    // A folder that goes away between listing and opening fails for any user;
    // one without read permission fails only for users other than root.
    std::vector<std::string> failing = {"photos"};
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::none);
    // Root can read the folder whatever its permissions, so opening it would succeed and the case
    // would not fail as expected.
    if (::geteuid() != 0) failing.push_back("locked");
    for (const std::string& name : failing) {
        const auto result =
            Run("", {[&](Picker& t) {
                         // Removed after the list was filled, so the entry can still be clicked
                         // but no longer opened.
                         if (name == "photos") fs::remove(t.root / "photos");
                         t.ClickEntry(name, 2);
                     },
                     [&](Picker& t) {
                         EXPECT_NE(t.Shown().Error().find("Cannot open " + name), std::string::npos)
                             << t.Shown().Error();
                         // A failed move keeps the old folder, and the highlight falls back to it,
                         // so OK could not return the folder that failed.
                         EXPECT_EQ(t.Shown().Folder(), t.root.string());
                         EXPECT_EQ(t.Shown().Highlighted(), t.root.string());  // not the folder that failed
                         t.ClickEntry("Music", 2);  // a folder that opens clears the line
                     },
                     [](Picker& t) {
                         EXPECT_EQ(t.Shown().Error(), "");
                         t.ClickButton(kIdOk);
                     }});
        EXPECT_EQ(result, At("Music")) << name;
    }
    {
        // A start that cannot be read (here: gone since it was resolved) gives way to the folder above it.
        FolderPicker picker("Select dir 1", (root / "Music" / "gone" / "deeper").string());
        backend.Script([&] {
            // The picker climbs from deeper past gone to Music, yet the message names deeper, the
            // folder asked for, not the last one tried.
            EXPECT_EQ(picker.Folder(), (root / "Music").string());
            EXPECT_NE(picker.Error().find("Cannot open deeper:"), std::string::npos) << picker.Error();
            Press(key::Return);
        });
        EXPECT_EQ(picker.DoModal(desktop, FolderPicker::Placement(desktop.ScreenSize())), kIdOk);
        EXPECT_EQ(picker.Chosen(), At("Music"));
    }
    if (::geteuid() != 0) {
        // The folder exists, so the start resolves to it and the failure comes only on reading;
        // the tree's root opens in its place, with the error shown.
        const auto result = Run("locked", {[](Picker& t) {
                                    EXPECT_EQ(t.Shown().Folder(), t.root.string());
                                    EXPECT_NE(t.Shown().Error().find("locked"), std::string::npos);
                                    t.Press(key::Return);
                                }});
        EXPECT_EQ(result, At(""));
    }
    // Gives the owner access again, so that the folder can be read and cleared with the rest of
    // the tree.
    fs::permissions(root / "locked", fs::perms::owner_all);
}

}  // namespace
}  // namespace plat::test
