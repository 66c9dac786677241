#pragma once
// The six-slot dialog of saved positions ("loadboard", "saveboard") and games ("load", "save").
// Each slot is an edit showing the first word of the slot's caption; choosing one (Enter in its
// edit, or its command) ends a load mode with the edit's id, and in a save mode stores the slot
// with the edit's text as its caption, shows SAVE_MSG for a second and stays open.
#include <functional>
#include <string>

#include "app/chess_command_ids.h"
#include "skinui/skin_dialog.h"

class Chess;

class CSlotDlg : public CSkinDialog {
public:
    static constexpr int kFirstSlotId = ID_FIRST_SLOT;
    static constexpr int kLastSlotId = ID_LAST_SLOT;

    // mode is the script's name; chess reads and stores the slots.
    CSlotDlg(const char* mode, Chess* chess, const plat::Point* origin, plat::Window* parent);

    const std::string& GetPrefix() const { return m_prefix; }
    const std::string& GetCaption() const { return m_caption; }
    bool IsSaveMode() const { return m_save; }
    // The picture shown while a slot is stored; null when the script has none.
    plat::Window* SaveMessage() const { return m_saveMessage; }
    // How the dialog waits while SAVE_MSG shows (whole seconds without handling messages).
    void SetWait(std::function<void(int)> wait) { m_wait = std::move(wait); }

    // A slot chosen by its edit's id (kFirstSlotId to kLastSlotId).
    void OnSlot(int id);

protected:
    bool OnInitDialog() override;
    bool OnOkCommand() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnMessage(const plat::Message& message) override;
    void OnKeyDown(const plat::InputEvent& e) override;
    std::unique_ptr<plat::Window> BuildImageView(const ImageSpec& spec) override;

private:
    std::string m_prefix;
    std::string m_caption;
    Chess* m_chess = nullptr;
    bool m_save = false;
    plat::Window* m_saveMessage = nullptr;
    std::function<void(int)> m_wait;
};

// Runs the dialog modally over the main window's face and gives its result.
int RunSlotDialog(const char* mode, Chess& chess, plat::Window& mainWindow, plat::Point faceOrigin);
