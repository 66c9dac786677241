#pragma once
// The announcement box: one line on its face, held for half a second, then faded out over what
// lies behind it; it closes by itself with 1 (Enter and Escape end it at once, with 1 and 2).
#include <string>

#include "platform/gfx/surface.h"
#include "skinui/message_fade.h"
#include "skinui/skin_dialog.h"

class CMessageBoxDlg : public CSkinDialog {
public:
    static constexpr int kTimerId = 1000;
    static constexpr unsigned kTickMs = 50;

    // The script "message" placed from origin (the main window's face origin), modal, with a
    // one-pixel shadow.
    CMessageBoxDlg(const char* text, const plat::Point* origin, plat::Window* parent,
                   const plat::ResourceModule* module = nullptr);

    int Alpha() const { return m_fade.alpha; }
    const plat::Surface& Background() const { return m_background; }
    const plat::Surface& Picture() const { return m_picture; }

protected:
    bool OnInitDialog() override;
    bool OnEraseBackground(plat::Canvas& dc) override;
    void OnPaint(plat::Canvas& dc) override;
    void OnTimer(int id) override;
    void OnActivateApp(bool active) override;

private:
    plat::Rect FaceRect() const;
    void FadeStep(plat::Canvas& dc);

    std::string m_text;
    plat::Window* m_parent;
    plat::Surface m_picture;
    plat::Surface m_background;
    MessageFade m_fade;
};
