// One dialog over the main face, drawn by the headless back-end and written as
// a PNG for a person to look at (its path is printed). The art is read from the
// source tree when it is there; otherwise flat stand-ins are made.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/skinui/dialogs/dialog_fixture.h"

namespace skintest {
namespace {

bool AddFile(plat::ResourceModule& m, const char* type, const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return m.Add(type, name, std::move(bytes));
}

// The main window: its face image at the top-left corner.
class FaceWindow : public plat::Window {
public:
    explicit FaceWindow(const CSkinImage& face) : m_face(face) {}

protected:
    bool OnEraseBackground(plat::Canvas& dc) override {
        dc.FillRect(ClientRect(), plat::Rgb(0, 6, 33));
        m_face.DrawAll(dc);
        return true;
    }

private:
    const CSkinImage& m_face;
};

TEST_F(DialogTest, ScreenshotOfOneDialog) {
    const std::string dir = KORV_RESOURCES_DIR;
    bool art = AddFile(module, "jpeg", "FACE2D", dir + "/jpeg/FACE2D.jpg") &&
               AddFile(module, "jpeg", "EXITDLG", dir + "/jpeg/EXITDLG.jpg");
    for (const char* name : {"OK_EXIT", "OK_EXIT_", "CANCEL_EXIT", "CANCEL_EXIT_"})
        art = art && AddFile(module, "jpeg", name, dir + "/jpeg/" + name + ".jpg");
    if (!art) {
        module = plat::ResourceModule();
        testmod::AddJpeg(module, "FACE2D", 800, 600, {60, 40, 20});
        testmod::AddJpeg(module, "EXITDLG", 300, 116, {90, 60, 30});
        Button("OK_EXIT", false, 96, 24);
        Button("CANCEL_EXIT", false, 96, 24);
    }
    Script("shot",
           "face EXITDLG 250 242\r\n"
           "jbut OK_EXIT 2000 40 76\r\n"
           "jbut CANCEL_EXIT 2001 164 76\r\n"
           "static msg 0 8 300 16 222 246 14\r\n"
           "edit NAME 0 2010 60 40 240 63 222 246 14 1 10 69\r\n");

    CSkinImage mainFace;
    ASSERT_TRUE(mainFace.LoadJpegResource("FACE2D", &module));
    auto* frame = static_cast<FaceWindow*>(desktop.Own(std::make_unique<FaceWindow>(mainFace)));
    frame->Create(desktop, {0, 0, 800, 600});
    plat::Point origin{0, 0};
    CSkinDialog dialog("shot", &origin, frame, false, 1, &module);
    dialog.AddStaticText("Выйти из игры?");
    const std::string path = ::testing::TempDir() + "skin_dialog_screenshot.png";
    backend.Script([&] { Type(U"Игрок"); });
    backend.Script([&] {
        desktop.PaintAndPresent();
        std::string error;
        EXPECT_TRUE(desktop.SaveScreenshot(path, &error)) << error;
        std::printf("screenshot: %s (%s art)\n", path.c_str(), art ? "project" : "stand-in");
        // The shadow's corner pixel shows the main face, the pixel beside it the shadow.
        EXPECT_EQ(ScreenAt({250 + 300, 242 + 5}), plat::Rgb(0, 0, 0));
        EXPECT_NE(ScreenAt({250 + 300, 242}), plat::Rgb(0, 0, 0));
        Click(*dialog.FindButton("CANCEL_EXIT", 0));
    });
    EXPECT_EQ(dialog.DoModal(), 2);
}

}  // namespace
}  // namespace skintest
