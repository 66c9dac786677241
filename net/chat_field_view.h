#pragma once
// The text area of the chat window: four pages (Top20, Statistics, News, Chat), of which it shows
// the one the window's page buttons choose, scrolled by pixels with a skinned scroll bar over the
// window's face. Lines of the own name are drawn in a colour of their own on the Chat page.
#include <array>
#include <string>
#include <vector>

#include "net/chat_pages.h"
#include "net/chat_scrolled_view.h"

class CChatFieldView : public CChatScrolledView {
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

protected:
    void OnPaint(plat::Canvas& dc) override;

private:
    std::vector<std::string> m_senders;
    std::vector<std::string> m_texts;
    std::array<std::vector<std::string>, kChatPageCount> m_pages;
};
