// Choosing the music folder: where the picker opens for a stored folder and what the caller gets.
#include "skinui/browse_for_folder.h"

#include <filesystem>
#include <functional>

#include "../../platform/picker/picker_tree.h"
#include "../../platform/wnd/wnd_fixture.h"
#include "platform/shell/folder_picker.h"

namespace plat::test {
namespace {

namespace fs = std::filesystem;

// Gives the tests an owner that is also the desktop's main window. Settle runs before a test body,
// so the owner is in place when a picker opens over it.
class Browse : public WndTest {
public:
    void SetUp() override {
        owner = &Top("dialog");
        desktop.SetMainWindow(owner);
        Settle();
    }
    Window* owner = nullptr;
};

TEST_F(Browse, OpensAtTheStoredFolderAndReturnsItWithOneSeparator) {
    const fs::path root = MakeTree({"Mp3/Guitar/", "Mp3/Piano/"});
    struct Case {
        const char* initial;
        int key;
        bool chosen;
        std::string opens;  // where the picker opened
        std::string path;   // the caller's folder afterwards
    } cases[] = {
        {"MP3/GUITAR", key::Return, true, (root / "Mp3/Guitar").string(), (root / "Mp3/Guitar/").string()},
        {"mp3\\guitar\\", key::Return, true, (root / "Mp3/Guitar").string(), (root / "Mp3/Guitar/").string()},
        {"MP3\\DRUMS\\", key::Return, true, (root / "Mp3").string(), (root / "Mp3/").string()},
        {"/", key::Return, true, "/", "/"},
        {"MP3\\GUITAR\\", key::Escape, false, (root / "Mp3/Guitar").string(), "kept"},
    };
    for (const Case& c : cases) {
        std::string opened;
        // Queued before the call because BrowseForFolder returns only once the picker closes. The
        // script runs while the picker is modal, and the cast to a reference throws if another
        // kind of window is on top.
        backend.Script([&] {
            opened = dynamic_cast<FolderPicker&>(*desktop.ModalWindow()).Folder();
            Press(c.key);
        });
        std::string path = "kept";
        EXPECT_EQ(BrowseForFolder(owner, "Select dir 1", c.initial, path, root.string()), c.chosen)
            << c.initial;
        EXPECT_EQ(opened, c.opens) << c.initial;
        EXPECT_EQ(path, c.path) << c.initial;
    }
}

// Both a null owner and a window that was not created on a desktop are refused, and the caller's
// folder keeps its old text.
TEST_F(Browse, NeedsAnOwnerOnADesktop) {
    std::string path = "kept";
    EXPECT_FALSE(BrowseForFolder(nullptr, "Select dir 1", "MP3", path));
    Window loose;
    EXPECT_FALSE(BrowseForFolder(&loose, "Select dir 1", "MP3", path));
    EXPECT_EQ(path, "kept");
}

}  // namespace
}  // namespace plat::test
