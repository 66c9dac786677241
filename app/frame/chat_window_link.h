#pragma once
// The chat window as the document sees it: the network layer's CChatDlg over the main window,
// reaching the document through the chat's own small interface.
#include <memory>
#include <string>
#include <vector>

#include "app/game/chess_services.h"
#include "net/chat_document.h"
#include "platform/gfx/geometry.h"

class CChatDlg;
namespace plat {
class ResourceModule;
class Window;
}  // namespace plat

// The document's side of the chat window.
class ChessChatDocument final : public ChatDocument {
public:
    explicit ChessChatDocument(Chess& chess) : m_chess(chess) {}
    const std::string& GetNetName() const override;
    const std::string& GetOpponent() const override;
    void Send(const CMessage& message) override;
    void OfferGame(const std::string& name) override;
    void SendPrivateMessage(const std::string& name) override;

private:
    Chess& m_chess;
};

class ChatWindowLink final : public ChatWindow {
public:
    // The window at the chat's place from the main window face's origin, over parent.
    ChatWindowLink(ChatDocument& document, plat::Point faceOrigin, plat::Window* parent,
                   const plat::ResourceModule* module = nullptr);
    // The window may be going away from inside one of its own handlers (a click in its players
    // list that ended the connection): it is then freed once that handler has returned.
    ~ChatWindowLink() override;

    void AddChatLine(const std::string& from, const std::string& text) override;
    void SetPlayers(const std::vector<std::string>& players) override;
    void SetInfoText(const std::string& text) override;
    void Show(bool shown) override;

    CChatDlg& Dialog() const { return *m_dialog; }

private:
    std::unique_ptr<CChatDlg> m_dialog;
};
