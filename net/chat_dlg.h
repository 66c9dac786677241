#pragma once
// The chat window of a connection: a modeless skinned window beside the board with the chat and
// the server's information pages on the left, the players list on the right and the line the
// user types below. Enter sends the line to everyone; the page buttons ask the server for a page.
#include <string>
#include <vector>

#include "net/chat_document.h"
#include "skinui/skin_dialog.h"

class CChatFieldView;
class CChatPlayersView;

class CChatDlg : public CSkinDialog {
public:
    // Button ids of the script "chatdlg".
    enum : int {
        ID_TOP20 = 2000,
        ID_STATISTIC = 2001,
        ID_NEWS = 2002,
        ID_CHAT = 2003,
        ID_NAME = 2004,
        ID_RATING = 2005,
        ID_ONE = 2006,
        ID_CHAT_MESSAGE = 2007,
    };

    // Builds the window on "chatdlg" at once, modeless, over parent (the main window); origin is
    // the main window face's top-left. module: where the script and pictures come from (null: the
    // program's).
    CChatDlg(ChatDocument* document, const plat::Point* origin, plat::Window* parent,
             const plat::ResourceModule* module = nullptr);
    ~CChatDlg() override;

    void AddChatLine(const std::string& from, const std::string& text);
    void SetPlayers(const std::vector<std::string>& players);
    void SetInfoText(const std::string& text);

    // The page the text area shows: the last page button that is on; the Chat page when none is.
    int ShownPage() const;
    const std::string& OwnName() const;
    ChatDocument* Document() const { return m_pDoc; }
    const plat::ResourceModule* Resources() const { return Module(); }
    CChatFieldView* FieldView() const { return m_pFieldView; }
    CChatPlayersView* PlayersView() const { return m_pPlayersView; }

protected:
    bool OnCancelCommand() override;
    bool OnOkCommand() override;
    bool OnButton(const std::string& name, unsigned id) override;
    void OnViewLine(const char* rest) override;
    bool OnMessage(const plat::Message& m) override;

private:
    // Sends the typed line to everyone and shows the Chat page.
    void SendLine();
    void SelectPage(int id);
    // A text from the own name to everyone.
    void SendText(int type, const std::string& text);

    // Both views are the window's children, freed with it.
    CChatPlayersView* m_pPlayersView = nullptr;
    CChatFieldView* m_pFieldView = nullptr;
    ChatDocument* m_pDoc = nullptr;
};
