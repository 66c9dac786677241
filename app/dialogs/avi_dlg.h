#pragma once
// The help clip: the skinned dialog "avidlg" with the clip playing centred on its face. The
// dialog ends with 1 when the clip has played to its end or AVI_OK is pressed; a clip that
// cannot be shown leaves the dialog open with its button.
#include <memory>
#include <string>

#include "platform/audio/clip_player.h"
#include "skinui/skin_dialog.h"

class CAviDlg : public CSkinDialog {
public:
    static constexpr int kTimerId = 1;

    CAviDlg(const char* file, const plat::Point* origin, plat::Window* parent,
            const plat::ResourceModule* module = nullptr);
    ~CAviDlg() override;

    // The clip's window; null when none is shown.
    plat::Window* ClipWindow() const { return m_clipWindow; }
    bool IsPlaying() const { return m_player.IsOpen(); }
    void CloseClip();

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    class ClipView;

    std::string m_file;
    plat::ClipPlayer m_player;
    plat::Window* m_clipWindow = nullptr;
    std::unique_ptr<ClipView> m_view;
};
