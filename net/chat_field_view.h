#pragma once
// The text area of the chat window: four pages (Top20, Statistics, News, Chat), of which it shows
// the one the window's page buttons choose, scrolled by pixels with a skinned scroll bar over the
// window's face. Lines of the own name are drawn in a colour of their own on the Chat page.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/chat_pages.h"
#include "platform/wnd/window.h"
#include "skinui/scroller.h"

class CChatDlg;

class CChatFieldView : public plat::Window {
public:
    static constexpr int kId = 102;
    static constexpr plat::Pixel kOwnLineColour = plat::Rgb(0, 125, 125);
    // The Chat page keeps this many of the newest lines, so a long session cannot fill memory.
    static constexpr std::size_t kMaxChatLines = 2000;
    // The lines a painting draws below the ones that fit whole.
    static constexpr int kExtraLines = 1;

    CChatFieldView() = default;
    ~CChatFieldView() override;

    // rest: the view line after its name. False when the line is faulty or the window cannot be made.
    bool Create(const char* rest, CChatDlg* owner);
    void AddChatLine(const std::string& from, const std::string& text);
    // A page from the server; a text that is no page is ignored.
    void SetInfoText(const std::string& text);

    const std::vector<std::string>& Page(int page) const { return m_pages[page]; }
    const std::vector<std::string>& Senders() const { return m_senders; }
    CScroller* Scroller() const { return m_scroller.get(); }
    plat::Pixel TextColour() const { return m_text; }
    plat::Pixel BackColour() const { return m_back; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }  // painting covers it
    void OnPaint(plat::Canvas& dc) override;
    bool OnMessage(const plat::Message& m) override;
    void OnDestroy() override;

private:
    std::unique_ptr<CScroller> m_scroller;
    plat::Pixel m_back = 0;
    plat::Pixel m_text = 0;
    plat::Rect m_rect;
    std::vector<std::string> m_senders;
    std::vector<std::string> m_texts;
    CChatDlg* m_owner = nullptr;
    std::array<std::vector<std::string>, kChatPageCount> m_pages;
};
