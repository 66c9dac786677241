#pragma once
// The skinned vertical scroller of the list box: a JPEG thumb dragged over the
// dialog's face. While dragging it tells its notify window the position that
// the pointer stands for.

#include <string>

#include "platform/wnd/window.h"
#include "skinui/scroller_track.h"
#include "skinui/skin_image.h"

// Message to the notify window while dragging: wParam SB_THUMBTRACK, lParam the
// position (which may lie outside the range).
constexpr int WM_VSCROLL = 4001;
constexpr int SB_THUMBTRACK = 5;

class CScroller : public plat::Window {
public:
    CScroller() { m_track.SetRange(0, 10); }

    // track is in the parent's coordinates, which are the face's.
    bool Create(const CSkinImage* face, const plat::Rect& track, const char* thumbName, plat::Window* parent,
                plat::Window* notify, const plat::ResourceModule* module = nullptr);
    void SetRange(int minimum, int maximum) { m_track.SetRange(minimum, maximum); }
    double GetPosRatio() const { return m_track.PosRatio(); }
    const ScrollerTrack& Track() const { return m_track; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseDown(const plat::InputEvent& e) override;
    void OnMouseUp(const plat::InputEvent& e) override;
    void OnMouseMove(const plat::InputEvent& e) override;
    void OnCaptureLost() override { m_track.ButtonUp(); }

private:
    const CSkinImage* m_face = nullptr;
    CSkinImage m_thumb;
    plat::Rect m_trackRect;  // in the parent's coordinates
    ScrollerTrack m_track;
    plat::Window* m_notify = nullptr;
};
