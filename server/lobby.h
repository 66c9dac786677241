#pragma once
// Everything the server knows about its players: who is logged in on which
// connection, open offers, games in progress and the answers still owed. It
// sees connections only as numbers and talks back through LobbyOutput, so the
// rules can be driven without sockets.
//
// A player is busy (status digit 0 in the players list) while in a game, while
// an offer to or from them is open, and while the server waits for the
// acknowledgement that ends a declined or withdrawn offer on their side: an
// offer reaching a client in that moment would be taken for a crossing offer
// and accepted by a dialog that is about to close.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/sock/wire_message.h"
#include "server/account_store.h"
#include "server/game_judge.h"
#include "server/password_hash.h"

namespace server {

using SessionId = int;
using Clock = std::chrono::steady_clock;

class LobbyOutput {
public:
    virtual ~LobbyOutput() = default;
    virtual void Send(SessionId session, const plat::WireMessage& message) = 0;
    // Ends a connection once what was sent to it has gone out. The lobby has
    // already forgotten the session when it asks.
    virtual void Close(SessionId session) = 0;
    // One line for the server's log.
    virtual void Log(const std::string& line) = 0;
};

struct LobbySettings {
    HashCost hashCost = HashCost::Interactive();
    // Refused passwords before a connection is closed.
    int maxRefusalsPerConnection = 5;
    // Refused passwords from one address within refusalWindow after which
    // that address's log-ins to existing accounts are refused unchecked.
    int maxRefusalsPerAddress = 20;
    std::chrono::seconds refusalWindow{600};
    // Messages dropped as forged or out of place before a connection is closed.
    int maxViolations = 50;
    // A connection that has not logged in by then is closed. Generous: after a refused password
    // the user is typing in the client's account dialog, on this same connection.
    std::chrono::seconds logInTimeout{600};
    std::chrono::seconds offerTimeout{120};
    std::chrono::seconds acknowledgementTimeout{60};
    // The news page's text, read on every request so that edits show at once.
    std::function<std::string()> news;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

class Lobby {
public:
    Lobby(AccountStore& accounts, LobbyOutput& output, LobbySettings settings);
    ~Lobby();

    void Connected(SessionId session, const std::string& address);
    void Received(SessionId session, const plat::WireMessage& message);
    // The connection has gone (closed by the peer, broken, or dropped by us).
    void Disconnected(SessionId session);
    // Ends offers, acknowledgements and log-ins that waited too long.
    void Tick();

    int OnlineCount() const { return static_cast<int>(m_byName.size()); }

private:
    struct Session;
    struct Game;

    void OnLogin(SessionId id, Session& session, const plat::WireMessage& message);
    void Accept(SessionId id, Session& session, const std::string& name);
    void Route(Session& session, const plat::WireMessage& message);
    void OnOffer(Session& sender, const plat::WireMessage& message);
    void OnAccept(Session& sender, const plat::WireMessage& message);
    void OnDecline(Session& sender, const plat::WireMessage& message);
    void OnWithdraw(Session& sender, const plat::WireMessage& message);
    void OnMove(Session& sender, const plat::WireMessage& message);
    void OnResign(Session& sender, const plat::WireMessage& message);
    void OnChat(const plat::WireMessage& message);
    void OnInfo(Session& sender, const plat::WireMessage& message);
    void OnRating(Session& sender, const plat::WireMessage& message);
    void Violation(Session& session, const plat::WireMessage& message, const char* why);

    // The departure of a logged-in player: games, offers and awaited answers
    // are settled for those left behind.
    void Leave(const std::string& name);
    void EndGame(const std::string& name, int whiteDelta, int blackDelta, const char* reason);
    Game* GameOf(const std::string& name);
    std::string PartnerOf(const std::string& name);
    std::optional<std::string> OfferTargetOf(const std::string& offerer) const;
    std::optional<std::string> OffererTo(const std::string& target) const;
    bool IsBusy(const std::string& name) const;
    void Await(const std::string& name);

    void SendTo(const std::string& name, const plat::WireMessage& message);
    void SendFromServer(SessionId id, int type, const std::string& to, const std::string& text = {});
    void SendNamed(const std::string& to, int type, const std::string& from);
    void MarkListChanged() { m_listChanged = true; }
    void BroadcastListIfChanged();

    Session* Find(SessionId id);
    Session* FindByName(const std::string& name);
    bool AddressBlocked(const std::string& address);
    void NoteRefusal(const std::string& address);

    AccountStore& m_accounts;
    LobbyOutput& m_output;
    LobbySettings m_settings;
    std::map<SessionId, std::unique_ptr<Session>> m_sessions;
    std::map<std::string, SessionId> m_byName;
    // Open offers, offerer to offered player; each player is in one at most.
    std::map<std::string, std::pair<std::string, Clock::time_point>> m_offers;
    std::map<std::string, Clock::time_point> m_awaiting;
    std::map<std::string, std::shared_ptr<Game>> m_games;              // both players map to their game
    std::map<std::string, std::vector<Clock::time_point>> m_refusals;  // by address
    bool m_listChanged = false;
};

}  // namespace server
