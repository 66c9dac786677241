#include "skinui/message_box_dlg.h"

#include "platform/wnd/desktop.h"

CMessageBoxDlg::CMessageBoxDlg(const char* text, const plat::Point* origin, plat::Window* parent,
                               const plat::ResourceModule* module)
    : CSkinDialog("message", origin, parent, false, 1, module), m_text(text ? text : ""), m_parent(parent) {}

plat::Rect CMessageBoxDlg::FaceRect() const {
    const CSkinImage& face = GetFace();
    return face.IsEmpty() ? plat::Rect{} : plat::Rect{0, 0, face.GetWidth(), face.GetHeight()};
}

bool CMessageBoxDlg::OnInitDialog() {
    const bool focus = CSkinDialog::OnInitDialog();
    SetStaticText("msg", m_text);
    m_fade = MessageFade();
    SetTimer(kTimerId, kTickMs);
    return focus;
}

// Before the fade the background is what the desktop shows under the box, read from the
// compositor without the box itself, so neither the box nor a stale screen ends up in it.
bool CMessageBoxDlg::OnEraseBackground(plat::Canvas& dc) {
    if (m_fade.Fading()) return true;
    const plat::Rect face = FaceRect();
    if (plat::Desktop* desktop = GetDesktop())
        m_background = desktop->RenderBelow(*this, face.Offset(GetRect().left, GetRect().top));
    return CSkinDialog::OnEraseBackground(dc);
}

// Erasing and painting always come together here, so a repaint during the fade is one step.
void CMessageBoxDlg::OnPaint(plat::Canvas& dc) {
    if (m_fade.Fading()) FadeStep(dc);
}

void CMessageBoxDlg::OnTimer(int id) {
    if (id != kTimerId) return;
    plat::WindowCanvas canvas(*this);
    FadeStep(canvas.Get());
}

void CMessageBoxDlg::FadeStep(plat::Canvas& dc) {
    const MessageFade::Step step = m_fade.Tick();
    const plat::Rect face = FaceRect();
    if (step.capture) {
        m_picture = plat::Surface(face.Width(), face.Height());
        plat::Canvas copy(m_picture);
        if (IsLive()) copy.BitBlt(0, 0, face.Width(), face.Height(), TopSurface(), 0, 0);
    }
    if (step.end) {
        KillTimer(kTimerId);
        EndDialog(1);
        return;
    }
    if (!step.blend || face.IsEmpty()) return;
    plat::Surface frame = m_background;
    plat::Canvas compose(frame);
    compose.AlphaBlend(face, m_picture, face, std::uint8_t(step.alpha), false);
    dc.BitBlt(0, 0, face.Width(), face.Height(), frame, 0, 0);
}

// Coming back to the program during a message repaints the board behind it.
void CMessageBoxDlg::OnActivateApp(bool active) {
    if (active && m_parent) m_parent->RedrawNow();
}
