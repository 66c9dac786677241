#pragma once
// Drives the shipped option dialogs on a headless desktop: clicks on their buttons and edits,
// typing, and the notices of missing scripts or images, which none of them may give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wnd/input.h"
#include "skinui/skin_dialog.h"
#include "skinui/skin_image.h"
#include "tests/support/headless_desktop.h"

namespace optdlg {

inline std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}
inline void RecordNotice(const std::string& text) {
    Notices().push_back(text);
}

class DialogDriver : public HeadlessDesktopTest<800, 600> {
protected:
    plat::Point origin{0, 0};

    void SetUp() override {
        HeadlessDesktopTest::SetUp();
        desktop.SetMainWindow(top);
        backend.SetIdleTimeLimit(2000);
        Notices().clear();
        CSkinDialog::SetNotice(RecordNotice);
        CSkinImage::SetMissingResourceNotice(RecordNotice);
    }
    void TearDown() override {
        CSkinDialog::SetNotice(nullptr);
        CSkinImage::SetMissingResourceNotice(nullptr);
        EXPECT_TRUE(Notices().empty()) << Notices().front();
        EXPECT_EQ(backend.ScriptLeft(), 0u);
    }

    // The dialog on top: the one whose modal loop runs.
    CSkinDialog& Top() {
        auto* dialog = dynamic_cast<CSkinDialog*>(desktop.ModalWindow());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Click(const plat::Window& w) {
        const plat::Point p = w.ToDesktop({w.ClientRect().Width() / 2, w.ClientRect().Height() / 2});
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        // Far enough apart that two clicks never make a double-click.
        time.Advance(1000);
    }
    // Clicks the button of that script name on the dialog on top.
    void ClickButton(const char* name) {
        CSkinButton* button = Top().FindButton(name, 0);
        ASSERT_NE(button, nullptr) << name << " on " << Top().ScriptName();
        Click(*button);
    }
    CSkinEdit* Edit(const char* name) {
        for (const auto& e : Top().Edits())
            if (e->GetName() == name) return e.get();
        return nullptr;
    }
    std::string EditText(const char* name) {
        CSkinEdit* edit = Edit(name);
        return edit ? edit->Text() : "<none>";
    }
    // Clicks into the edit, selects everything and types text over it.
    void TypeInto(const char* name, const std::string& text) {
        CSkinEdit* edit = Edit(name);
        ASSERT_NE(edit, nullptr) << name;
        Click(*edit);
        desktop.InjectInput(plat::InputEvent::Character(1));  // Ctrl+A
        for (char c : text)
            desktop.InjectInput(plat::InputEvent::Character(char32_t(static_cast<unsigned char>(c))));
    }
    void Key(int keyCode) {
        desktop.InjectInput(
            plat::InputEvent::Key(plat::EventType::KeyDown, keyCode, 0, plat::ControlText(keyCode, 0)));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, keyCode));
    }
    // Keeps a picture of the desktop when SHOTS names a folder, to look at the faces.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("SHOTS")) {
            desktop.PaintAndPresent();
            desktop.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }
};

}  // namespace optdlg
