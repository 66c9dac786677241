#pragma once
// Network dialogs on a headless desktop, with the program's own scripts and
// faces and a settings key of their own in a fresh folder. The input helpers
// handle what they inject at once, so one scripted step can act and look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/input.h"
#include "skinui/registry_key.h"
#include "skinui/skin_dialog.h"

namespace nettest {

class NetDialogTest : public ::testing::Test {
protected:
    plat::ManualTimeSource clock{1000};
    plat::HeadlessBackend backend{{800, 600}, clock};
    plat::Desktop desktop{backend, clock};
    plat::Window* main = nullptr;
    plat::Point origin{0, 0};
    std::filesystem::path folder;
    CRegistryKey settings;

    void SetUp() override {
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        desktop.SetMainWindow(main);
        backend.SetIdleTimeLimit(2000);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("korv-netdlg-" + std::to_string(::getpid()) + "-" +
                                                           info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        ASSERT_EQ(settings.OpenFolder(folder.string()), 0) << settings.LastError();
        desktop.RunPending();
    }
    void TearDown() override {
        settings.Close();
        std::filesystem::remove_all(folder);
    }

    void Click(const plat::Window& w) {
        const plat::Point p = w.ToDesktop({w.ClientRect().Width() / 2, w.ClientRect().Height() / 2});
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        clock.Advance(1000);  // never a double-click
        desktop.RunPending();
    }
    void ClickButton(const CSkinDialog& dialog, const char* name) {
        CSkinButton* button = dialog.FindButton(name, 0);
        ASSERT_NE(button, nullptr) << name;
        Click(*button);
    }
    void Press(int key, unsigned mods = 0) {
        desktop.InjectInput(
            plat::InputEvent::Key(plat::EventType::KeyDown, key, mods, plat::ControlText(key, mods)));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, key, mods));
        desktop.RunPending();
    }
    void TypeHere(const std::u32string& text) {
        for (char32_t ch : text) desktop.InjectInput(plat::InputEvent::Character(ch));
        desktop.RunPending();
    }
    // Focuses the edit and types text at its end, as the user would.
    void Type(const CSkinDialog& dialog, const char* edit, const std::u32string& text) {
        for (const auto& e : dialog.Edits())
            if (e->GetName() == edit) {
                Click(*e);
                e->SetSelection(e->Length(), e->Length());
                TypeHere(text);
                return;
            }
        ADD_FAILURE() << "no edit " << edit;
    }
    std::string EditText(const CSkinDialog& dialog, const char* edit) {
        std::string out;
        dialog.GetEditText(edit, out);
        return out;
    }
    std::string StaticText(const CSkinDialog& dialog, const char* name) {
        for (const auto& s : dialog.Statics())
            if (s->GetName() == name) return s->Text();
        return "(none)";
    }
    // NET_DIALOG_SHOTS=folder keeps a picture of the desktop under name, to look at.
    void Shot(const char* name) {
        const char* dir = std::getenv("NET_DIALOG_SHOTS");
        if (!dir) return;
        desktop.PaintAndPresent();
        desktop.SaveScreenshot((std::filesystem::path(dir) / (std::string(name) + ".png")).string());
    }
    // Every byte of the settings folder's files, to look for what must not be there.
    std::string FolderBytes() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }
};

}  // namespace nettest
