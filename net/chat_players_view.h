#pragma once
// The players list of the chat window: each player's name and rating, a message icon and, for a
// player free for a game, a game icon. A click on an icon opens the private-message dialog for
// that player or offers the player a game.
#include <string>
#include <vector>

#include "net/chat_player_info.h"
#include "net/chat_scrolled_view.h"
#include "skinui/skin_image.h"

class CChatPlayersView : public CChatScrolledView {
public:
    static constexpr int kId = 103;
    // The rows a painting draws below the ones that fit whole.
    static constexpr int kExtraRows = 2;

    CChatPlayersView() = default;
    ~CChatPlayersView() override;

    // rest: the view line after its name. False when the line is faulty or the window cannot be made.
    bool Create(const char* rest, CChatDlg* owner);
    // The server's player lines (the own one left out): the list is replaced and sorted.
    void SetPlayers(const std::vector<std::string>& lines);
    // A new mode sorts the list again; the mode in force changes nothing.
    void SetSortMode(int mode);
    int SortMode() const { return m_sortMode; }

    const std::vector<ChatPlayerInfo>& Players() const { return m_players; }
    int LineHeight() const { return m_lineHeight; }
    const CSkinImage& GameIcon() const { return m_gameIcon; }
    const CSkinImage& MessageIcon() const { return m_messageIcon; }

protected:
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseUp(const plat::InputEvent& e) override;

private:
    std::vector<ChatPlayerInfo> m_players;
    int m_sortMode = SORT_BY_NAME;
    int m_lineHeight = 0;
    CSkinImage m_gameIcon;
    CSkinImage m_messageIcon;
    double m_scrollOffset = 0;
};
