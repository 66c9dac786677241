// The file picker driven as a user would, and the rules it chooses a path by.
#include "platform/shell/file_picker.h"

#include <cstdlib>
#include <functional>

#include "../wnd/wnd_fixture.h"
#include "picker_tree.h"
#include "platform/wnd/desktop.h"

namespace plat::test {
namespace {

using Names = std::vector<std::string>;

// The filter text alternates labels and patterns between bars; the first pattern of the first pair
// wins, and an empty filter gives "*". Matching ignores case and covers the whole name, so a
// further ".txt" after ".kvd" does not match.
TEST(FilePickerRules, FilterPatternAndChosenPath) {
    EXPECT_EQ(FirstFilterPattern("Board file (*.kvd)|*.kvd||"), "*.kvd");
    EXPECT_EQ(FirstFilterPattern("Pictures|*.jpg;*.png||"), "*.jpg");
    EXPECT_EQ(FirstFilterPattern(""), "*");
    EXPECT_TRUE(MatchesPattern("Endgame.KVD", "*.kvd"));
    EXPECT_FALSE(MatchesPattern("endgame.kvd.txt", "*.kvd"));
    // Saving adds the default extension only when the last path component has none: the dot in
    // "sub.dir" does not count, while "study.pos" is kept. Opening leaves the name alone, and an
    // absolute name ignores the current folder.
    const struct {
        const char* name;
        bool save;
        const char* path;
    } cases[] = {
        {"study", true, "/d/study.kvd"},         {"study", false, "/d/study"},
        {"study.pos", true, "/d/study.pos"},     {"/tmp/x", true, "/tmp/x.kvd"},
        {"sub.dir/x", true, "/d/sub.dir/x.kvd"}, {"two words", true, "/d/two words.kvd"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChosenPath("/d", c.name, c.save, "kvd"), c.path) << c.name;
}

// Runs a modal picker over a fresh folder tree. Steps are queued as scripts before the picker
// opens, because DoModal does not return until it closes; they then act on it from inside that
// call.
class FilePick : public WndTest {
public:
    void SetUp() override {
        desktop.SetMainWindow(&Top("main"));
        Settle();
        root =
            MakeTree({"Music/", "Music/inside.kvd", "game.kvd", "Second.KVD", "readme.txt", ".hidden.kvd"});
    }
    // Usable only from a step, while the picker is the modal window.
    FilePicker& Shown() { return *dynamic_cast<FilePicker*>(desktop.ModalWindow()); }
    using Step = std::function<void(FilePick&)>;
    // Returns the chosen path, or nullopt when the picker closes with anything but OK. Without
    // ask, the picker keeps its own question about replacing a file.
    std::optional<std::string> Run(bool save, std::vector<Step> steps,
                                   std::function<bool(const std::string&)> ask = {}) {
        for (Step& step : steps) backend.Script([this, step] { step(*this); });
        FilePicker picker{
            save ? "Save As" : "Open", root.string(), {save, "Board file (*.kvd)|*.kvd||", "*.kvd", "kvd"}};
        if (ask) picker.SetReplaceQuestion(ask);
        std::optional<std::string> result;
        if (picker.DoModal(desktop, FilePicker::Placement(desktop.ScreenSize())) == kIdOk)
            result = picker.Chosen();
        // A script left over means the picker closed before every step had run, so a test cannot
        // pass by ending early.
        EXPECT_EQ(backend.ScriptLeft(), 0u);
        return result;
    }
    // Replaces the text in the name field and confirms it with Enter, which may choose a file,
    // open a folder or apply a pattern.
    void Type(const std::string& name) {
        Shown().SetName(name);
        Press(key::Return);
    }
    std::string At(const std::string& relative) const { return (root / relative).string(); }

    std::filesystem::path root;
};

TEST_F(FilePick, ListsFoldersAndMatchingFiles) {
    // Filled in by the steps and compared after Run, when the picker no longer exists.
    Names entries, afterPattern;
    Run(false, {[&](FilePick& t) {
                    entries = t.Shown().Entries();
                    // FILE_SHOT=file.png keeps a picture of the picker to look at.
                    if (const char* shot = std::getenv("FILE_SHOT")) t.desktop.SaveScreenshot(shot);
                    // A name with a wildcard changes the filter instead of choosing a file, so the
                    // picker stays open for the next step.
                    t.Type("*.txt");
                },
                [&](FilePick& t) {
                    afterPattern = t.Shown().Entries();
                    t.Press(key::Escape);
                }});
    // Folders come first and the order ignores case: by byte value "Second.KVD" would precede
    // "game.kvd". The hidden file is left out although it matches the pattern.
    EXPECT_EQ(entries, (Names{"..", "Music/", "game.kvd", "Second.KVD"}));
    EXPECT_EQ(afterPattern, (Names{"..", "Music/", "readme.txt"}));
}

TEST_F(FilePick, OpeningChoosesOnlyFilesThatExist) {
    std::string error;
    bool open = false;
    // The second step runs after the first has been handled, so it sees the error text in a picker
    // that is still open. Escape is needed to end the modal call.
    const auto missing = Run(false, {[](FilePick& t) { t.Type("nothing.kvd"); },
                                     [&](FilePick& t) {
                                         error = t.Shown().Error();
                                         open = t.Shown().IsLive();
                                         t.Press(key::Escape);
                                     }});
    EXPECT_FALSE(missing);
    EXPECT_TRUE(open);
    EXPECT_EQ(error, "File not found: nothing.kvd");
    // Typing the name of a folder enters it, and the next name is looked up there.
    EXPECT_EQ(Run(false, {[](FilePick& t) { t.Type("Music"); }, [](FilePick& t) { t.Type("inside.kvd"); }}),
              At("Music/inside.kvd"));
    // Spaces around the typed name are dropped.
    EXPECT_EQ(Run(false, {[](FilePick& t) { t.Type("  game.kvd "); }}), At("game.kvd"));
}

TEST_F(FilePick, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    // No such file exists, so the path is returned without a question; a question here would leave
    // the modal call waiting for an answer.
    EXPECT_EQ(Run(true, {[](FilePick& t) { t.Type("study"); }}), At("study.kvd"));
    std::vector<std::string> asked;
    bool stillOpen = false;
    // Refusing the replacement returns to the picker rather than cancelling it. The question
    // receives the full path after the extension is added, so "game" is recognised as the existing
    // game.kvd.
    const auto refused = Run(true,
                             {[](FilePick& t) { t.Type("game"); },
                              [&](FilePick& t) {
                                  stillOpen = t.Shown().IsLive();
                                  t.Press(key::Escape);
                              }},
                             [&](const std::string& path) {
                                 asked.push_back(path);
                                 return false;
                             });
    EXPECT_FALSE(refused);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(asked, std::vector<std::string>{At("game.kvd")});
    // The real question: Enter answers its first button, Yes.
    EXPECT_EQ(
        Run(true, {[](FilePick& t) { t.Type("Second.KVD"); }, [](FilePick& t) { t.Press(key::Return); }}),
        At("Second.KVD"));
}

}  // namespace
}  // namespace plat::test
