#pragma once
// What the chat window's two views share: a child window made from a `view` line of the
// script, with its colours, a skinned scroll bar over the chat window's face that redraws the
// view when moved, and clicks that leave the focus with the board.
#include <memory>

#include "net/chat_view_line.h"
#include "platform/wnd/window.h"
#include "skinui/scroller.h"

class CChatDlg;

class CChatScrolledView : public plat::Window {
public:
    ~CChatScrolledView() override;

    CScroller* Scroller() const { return m_scroller.get(); }
    plat::Pixel TextColour() const { return m_text; }
    plat::Pixel BackColour() const { return m_back; }

protected:
    // Reads the view line (rest: after the view's name) into line and makes the window and its
    // scroll bar; false when the line is faulty or the window cannot be made.
    bool CreateView(const char* rest, CChatDlg* owner, int id, bool withIcons, ChatViewLine& line);
    // Fills the client area with the background and sets the canvas up for the view's text.
    void BeginPaint(plat::Canvas& dc) const;
    // The scroll bar's thumb position as a fraction of its range.
    double ScrollRatio() const;

    bool OnEraseBackground(plat::Canvas&) override { return true; }  // painting covers it
    bool OnMessage(const plat::Message& m) override;
    void OnDestroy() override;

    CChatDlg* m_owner = nullptr;
    plat::Pixel m_back = 0;
    plat::Pixel m_text = 0;
    plat::Rect m_rect;

private:
    std::unique_ptr<CScroller> m_scroller;
};
