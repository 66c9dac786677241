/*
 * Plays a clip inside a skinned dialog by polling the player from a window timer. OnInitDialog
 * opens the file, creates a child view of the clip's size and starts the timer; each tick then
 * asks the player for the frame due at the desktop clock's time and hands it to the view.
 * CloseClip undoes all of this and serves the end of the clip, the window's destruction and the
 * destructor alike.
 */
#include "app/dialogs/avi_dlg.h"

#include <algorithm>
#include <iostream>

#include "platform/wnd/desktop.h"

// Shows the clip's current frame.
class CAviDlg::ClipView : public plat::Window {
public:
    // Borrowed from the player, so it must be cleared before the player closes; null paints
    // nothing.
    const plat::Surface* frame = nullptr;

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override {
        if (frame) canvas.BitBlt(0, 0, frame->Width(), frame->Height(), *frame, 0, 0);
    }
};

CAviDlg::CAviDlg(const char* file, const plat::Point* origin, plat::Window* parent,
                 const plat::ResourceModule* module)
    : CSkinDialog("avidlg", origin, parent, false, 1, module), m_file(file ? file : "") {}

CAviDlg::~CAviDlg() {
    CloseClip();
}

bool CAviDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    std::string error;
    if (!m_player.Open(m_file, &error)) {
        std::cerr << "clip " << m_file << ": " << error << "\n";
        return true;
    }
    const plat::Rect client = ClientRect();
    const int w = m_player.Width(), h = m_player.Height();
    // Centred, then moved 3 pixels right: a 200 wide clip in a 300 wide client starts at 53.
    const plat::Rect rect =
        plat::Rect::FromSize((client.Width() - w) / 2 + 3, (client.Height() - h) / 2, w, h);
    m_view = std::make_unique<ClipView>();
    if (!m_view->Create(*this, rect, 0, "clip")) {
        m_player.Close();
        m_view.reset();
        return true;
    }
    m_clipWindow = m_view.get();
    m_view->SetMouseTransparent(true);
    // Fetched here so that the view has a picture before the first tick.
    const plat::ClipStep first = m_player.NextFrame(std::int64_t(GetDesktop()->Clock().NowMs()));
    m_view->frame = first.frame;
    const double fps = m_player.FrameRate();
    // The period follows the frame rate within 10 to 200 ms: 25 fps gives 40, 200 fps gives 10
    // instead of 5, and an unknown rate falls back to 40.
    SetTimer(kTimerId, unsigned(std::clamp(fps > 0 ? 1000.0 / fps : 40.0, 10.0, 200.0)));
    return true;
}

void CAviDlg::OnTimer(int id) {
    if (id != kTimerId || !m_player.IsOpen() || !m_view) return;
    const plat::ClipStep step = m_player.NextFrame(std::int64_t(GetDesktop()->Clock().NowMs()));
    if (step.kind == plat::ClipStep::Kind::End) {
        // The clip has played to its end.
        CloseClip();
        EndDialog(1);
        return;
    }
    // The pointer is refreshed on every step, but only a new frame causes a repaint.
    m_view->frame = step.frame;
    if (step.kind == plat::ClipStep::Kind::Frame) m_view->Invalidate();
}

void CAviDlg::CloseClip() {
    // May run more than once, so each step copes with work already done; a timer can be killed
    // only while the window lives.
    if (IsLive()) KillTimer(kTimerId);
    if (m_view) {
        m_view->frame = nullptr;
        if (m_view->IsLive()) m_view->Destroy();
    }
    m_clipWindow = nullptr;
    m_player.Close();
}

void CAviDlg::OnDestroy() {
    CloseClip();
    CSkinDialog::OnDestroy();
}
