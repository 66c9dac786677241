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
//
// Passwords are checked by PasswordWork off the caller's thread; a connection
// whose log-in is being checked waits for its answer, nobody else does. The
// players list goes out at most once per listInterval, carrying the latest
// state; a player just accepted gets it at once, as its acceptance.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/sock/wire_message.h"
#include "server/account_store.h"
#include "server/game_judge.h"
#include "server/login_limits.h"
#include "server/password_workers.h"

namespace server {

using SessionId = int;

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
    HashCost hashCost = HashCost::Default();
    // Refused passwords before a connection is closed.
    int maxRefusalsPerConnection = 5;
    LoginLimitSettings limits;
    // Messages dropped as forged or out of place before a connection is closed.
    int maxViolations = 50;
    // A connection must send its first whole log-in within firstLogInTimeout: the client
    // sends it as soon as it has connected, so only an idle or trickling peer is slower.
    std::chrono::seconds firstLogInTimeout{15};
    // And be logged in within logInTimeout. Longer: after a refused password the user is
    // typing in the client's account dialog, on this same connection.
    std::chrono::seconds logInTimeout{300};
    // Connections not logged in, from one address and in all. A new connection beyond
    // either takes the place of the oldest such connection, preferring one that has sent
    // nothing whole yet, so that waiting connections can never keep a new player out.
    int maxPendingPerAddress = 8;
    int maxPending = 512;
    std::chrono::seconds offerTimeout{120};
    std::chrono::seconds acknowledgementTimeout{60};
    // The least time between two players lists to everyone (0: after every message).
    std::chrono::milliseconds listInterval{250};
    // How often a result that could not be written is tried again.
    std::chrono::seconds recordRetry{2};
    // The news page's text, read on every request so that edits show at once.
    std::function<std::string()> news;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

class Lobby {
public:
    Lobby(AccountStore& accounts, LobbyOutput& output, PasswordWork& passwords, LobbySettings settings);
    ~Lobby();

    void Connected(SessionId session, const std::string& address);
    void Received(SessionId session, const plat::WireMessage& message);
    // The connection has gone (closed by the peer, broken, or dropped by us).
    void Disconnected(SessionId session);
    // The answer to a job this lobby gave PasswordWork.
    void PasswordChecked(const PasswordAnswer& answer);
    // Ends offers, acknowledgements and log-ins that waited too long, answers held
    // log-ins, sends the players list when it is due and retries unwritten results.
    void Tick();
    // Closes the oldest connection that has not logged in, to make room for a new one;
    // false when there is none.
    bool MakeRoom();

    int OnlineCount() const { return static_cast<int>(m_byName.size()); }
    // Finished games whose results wait to be written; no new game starts meanwhile.
    int UnrecordedCount() const { return static_cast<int>(m_unrecorded.size()); }

private:
    struct Session;
    struct Game;

    // Log-in (lobby_login.cpp).
    void OnLogin(Session& session, const plat::WireMessage& message);
    void CheckLogin(Session& session, const std::string& name, const std::string& password);
    void Submit(Session& session, PasswordJob::Kind kind, const std::string& name, std::string password,
                std::string hash);
    void Refuse(Session& session, const std::string& name);
    void RefuseName(Session& session, const std::string& name, const std::string& why);
    void Accept(Session& session, const std::string& name);
    void ReleaseHeldLogins(Clock::time_point now);
    void CloseStaleLogins(Clock::time_point now);
    void Evict(const std::string& address);

    // Routing (lobby.cpp).
    void Route(Session& session, const plat::WireMessage& message);
    void OnChat(const plat::WireMessage& message);
    void OnInfo(Session& sender, const plat::WireMessage& message);
    void Violation(Session& session, const plat::WireMessage& message, const char* why);
    // Forgets a session and has its connection closed; a logged-in player leaves.
    void DropSession(SessionId id);
    // Forgets a session, closing its connection when asked; a logged-in player leaves.
    void RemoveSession(SessionId id, bool close);

    // Offers and games (lobby_games.cpp).
    void OnOffer(Session& sender, const plat::WireMessage& message);
    void OnAccept(Session& sender, const plat::WireMessage& message);
    void OnDecline(Session& sender, const plat::WireMessage& message);
    void OnWithdraw(Session& sender, const plat::WireMessage& message);
    void OnMove(Session& sender, const plat::WireMessage& message);
    void OnResign(Session& sender, const plat::WireMessage& message);
    void OnRating(Session& sender, const plat::WireMessage& message);
    // The departure of a logged-in player: games, offers and awaited answers
    // are settled for those left behind.
    void Leave(const std::string& name);
    void EndGame(const std::string& name, int whiteDelta, int blackDelta, const char* reason);
    void Lose(const std::string& loser, const char* reason);
    // The loser gives up: the partner wins and is told as by a resignation.
    void Concede(const std::string& loser, const char* reason);
    void ExpireOffers(Clock::time_point now);
    // Writes the results kept so far, in order, as far as the store takes them.
    void RecordResults();
    Game* GameOf(const std::string& name);
    std::string PartnerOf(const std::string& name);
    std::optional<std::string> OfferTargetOf(const std::string& offerer) const;
    std::optional<std::string> OffererTo(const std::string& target) const;
    bool IsBusy(const std::string& name) const;
    void Await(const std::string& name);

    // Sending (lobby.cpp).
    void SendTo(const std::string& name, const plat::WireMessage& message);
    void SendFromServer(SessionId id, int type, const std::string& to, const std::string& text = {});
    void SendNamed(const std::string& to, int type, const std::string& from);
    void MarkListChanged() { ++m_listVersion; }
    // Sends the list to everyone who has not the latest, when listInterval has passed
    // since the last time or when forced.
    void SendListIfDue(bool force);
    std::vector<std::uint8_t> ListData() const;

    Session* Find(SessionId id);
    Session* FindByName(const std::string& name);
    Clock::time_point Now() const { return m_settings.now(); }

    AccountStore& m_accounts;
    LobbyOutput& m_output;
    PasswordWork& m_passwords;
    LobbySettings m_settings;
    LoginLimits m_limits;
    std::map<SessionId, std::unique_ptr<Session>> m_sessions;
    std::map<std::string, SessionId> m_byName;
    std::map<std::uint64_t, SessionId> m_tickets;  // password jobs out, by ticket
    std::uint64_t m_nextTicket = 1;
    // Open offers, offerer to offered player; each player is in one at most.
    std::map<std::string, std::pair<std::string, Clock::time_point>> m_offers;
    std::map<std::string, Clock::time_point> m_awaiting;
    std::map<std::string, std::shared_ptr<Game>> m_games;  // both players map to their game
    std::deque<GameResult> m_unrecorded;
    bool m_recordFailing = false;
    Clock::time_point m_nextRecordTry{};
    std::uint64_t m_listVersion = 0;
    std::uint64_t m_listSentVersion = 0;
    Clock::time_point m_lastListTime{};
    Clock::time_point m_lastPrune{};
};

}  // namespace server
