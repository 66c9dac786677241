/*
 * Takes in connections, messages and clock ticks, and answers through LobbyOutput. A message from
 * a connection that is not logged in can only reach OnLogin; after that its sender name is checked
 * and Route picks the handler. Handlers change the shared maps and count list changes, and
 * SendListIfDue, called last in Received, Disconnected and Tick, sends the result. Sending by name
 * relies on each name in m_byName leading to a live entry in m_sessions. A handler may drop the
 * session it was given, so its caller must not touch that reference afterwards.
 */
#include "server/lobby.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "net/message_types.h"
#include "server/info_pages.h"
#include "server/lobby_session.h"
#include "server/players_list.h"

namespace server {

plat::WireMessage MakeMessage(int type, const std::string& from, const std::string& to,
                              std::vector<std::uint8_t> data) {
    plat::WireMessage m;
    m.type = type;
    m.kind = kNetMessageKind;
    m.from = from;
    m.to = to;
    // Taken before the next line moves data away; afterwards its size could not be relied on.
    m.count = static_cast<std::int32_t>(data.size());
    m.data = std::move(data);
    return m;
}

// Lowest byte first: FE FF FF FF gives -2. Nothing is checked here, so the caller must make sure
// that four bytes exist from offset on, as OnMove and OnRating do.
std::int32_t ReadInt32(const std::vector<std::uint8_t>& data, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | data[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// m_limits reads m_settings, not the parameter, which has been moved from by then. This needs
// m_settings to be declared before m_limits.
Lobby::Lobby(AccountStore& accounts, LobbyOutput& output, PasswordWork& passwords, LobbySettings settings)
    : m_accounts(accounts),
      m_output(output),
      m_passwords(passwords),
      m_settings(std::move(settings)),
      m_limits(m_settings.limits) {}

// One last try to write what is kept. Results the store still does not take survive only as these
// log lines.
Lobby::~Lobby() {
    RecordResults();
    for (const GameResult& lost : m_unrecorded)
        m_output.Log("result never written: " + lost.white + " " + std::to_string(lost.whiteDelta) + ", " +
                     lost.black + " " + std::to_string(lost.blackDelta) + " (" + lost.reason + ")");
}

Lobby::Session* Lobby::Find(SessionId id) {
    const auto it = m_sessions.find(id);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

Lobby::Session* Lobby::FindByName(const std::string& name) {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : Find(it->second);
}

void Lobby::Connected(SessionId id, const std::string& address) {
    // Before the new session is stored, so that it is neither counted against the limits nor
    // chosen for closing.
    Evict(address);
    auto session = std::make_unique<Session>();
    session->id = id;
    session->address = address;
    session->connected = Now();
    m_sessions[id] = std::move(session);
}

void Lobby::Disconnected(SessionId id) {
    RemoveSession(id, false);
    SendListIfDue(false);
}

void Lobby::DropSession(SessionId id) {
    RemoveSession(id, true);
}

// The name is copied because erasing the session destroys it. m_byName must lose the name before
// Leave runs: Leave may force a list out, and ListData would throw on a name whose session is
// gone.
void Lobby::RemoveSession(SessionId id, bool close) {
    Session* session = Find(id);
    if (!session) return;
    const bool loggedIn = session->loggedIn;
    const std::string name = session->name;
    m_sessions.erase(id);
    if (close) m_output.Close(id);
    if (!loggedIn) return;
    if (!close) m_output.Log("left: " + name);
    m_byName.erase(name);
    Leave(name);
}

void Lobby::Received(SessionId id, const plat::WireMessage& message) {
    Session* session = Find(id);
    if (!session) return;
    if (!session->loggedIn) {
        // Before a log-in nothing else is looked at: no list, no relaying.
        if (message.type == MSG_LOGIN) OnLogin(*session, message);
    } else if (message.from != session->name) {
        Violation(*session, message, "sender is not the name logged in here");
    } else {
        // Handlers pass messages on unchanged, so the comparison above is what keeps a player from
        // writing under another's name.
        Route(*session, message);
    }
    SendListIfDue(false);
}

void Lobby::Tick() {
    const Clock::time_point now = Now();
    // Runs before held log-ins are released, so an attempt that has outlasted logInTimeout is
    // closed and not sent for checking.
    CloseStaleLogins(now);
    ReleaseHeldLogins(now);
    ExpireOffers(now);
    if (m_recordFailing && now >= m_nextRecordTry) RecordResults();
    if (now - m_lastPrune >= std::chrono::seconds(60)) {
        m_limits.Prune(now);
        m_lastPrune = now;
    }
    SendListIfDue(false);
}

// ---- routing -------------------------------------------------------------------------------

void Lobby::Route(Session& session, const plat::WireMessage& message) {
    switch (message.type) {
        case MSG_MOVE:
            OnMove(session, message);
            break;
        case MSG_OFFER:
            OnOffer(session, message);
            break;
        case MSG_ACCEPT:
            OnAccept(session, message);
            break;
        case MSG_DECLINE:
            OnDecline(session, message);
            break;
        case MSG_WITHDRAW:
            OnWithdraw(session, message);
            break;
        case MSG_RESIGN:
            OnResign(session, message);
            break;
        case MSG_REMIND:
            // Only a game partner listens to reminders.
            if (!message.to.empty() && PartnerOf(session.name) == message.to) SendTo(message.to, message);
            break;
        case MSG_CHAT:
            OnChat(message);
            break;
        case MSG_INFO:
            OnInfo(session, message);
            break;
        case MSG_RATING:
            OnRating(session, message);
            break;
        case MSG_WAITING:
            m_output.Log(session.name + " waits for any opponent");
            break;
        // Has its own case so that a repeated log-in does not count as a violation.
        case MSG_LOGIN:
            break;  // already logged in
        default:
            Violation(session, message, "not a type clients send");
            break;
    }
}

void Lobby::Violation(Session& session, const plat::WireMessage& message, const char* why) {
    m_output.Log("dropped type " + std::to_string(message.type) + " from " + session.address + ": " + why);
    // With maxViolations at 50, a count of 49 returns here and 50 goes on to close the connection.
    if (++session.violations < m_settings.maxViolations) return;
    m_output.Log("closing " + session.address + " after too many dropped messages");
    DropSession(session.id);
}

void Lobby::OnChat(const plat::WireMessage& message) {
    if (message.to.empty()) {
        // Everyone, the sender too: clients show their own public lines only when they return.
        for (const auto& [name, id] : m_byName) m_output.Send(id, message);
        return;
    }
    SendTo(message.to, message);
}

void Lobby::OnInfo(Session& sender, const plat::WireMessage& message) {
    std::string page;
    switch (ParseInfoRequest(plat::WireDataBytes(message.data))) {
        case InfoRequest::kTop20:
            page = Top20Page(m_accounts.Top(20));
            break;
        case InfoRequest::kStatistic: {
            StatisticFigures figures;
            figures.online = OnlineCount();
            figures.accounts = m_accounts.AccountCount();
            figures.games = m_accounts.GameCount();
            // A missing account yields a default Account, so the page is still sent.
            figures.own = m_accounts.Find(sender.name).value_or(Account{});
            page = StatisticPage(figures);
            break;
        }
        case InfoRequest::kNews:
            // Calling an unset std::function would throw; empty text gives the page that says
            // there is no news.
            page = NewsPage(m_settings.news ? m_settings.news() : std::string());
            break;
        case InfoRequest::kNone:
            return;
    }
    SendFromServer(sender.id, MSG_INFO, sender.name, page);
}

// ---- sending -------------------------------------------------------------------------------

void Lobby::SendTo(const std::string& name, const plat::WireMessage& message) {
    const auto it = m_byName.find(name);
    if (it != m_byName.end()) m_output.Send(it->second, message);
}

void Lobby::SendNamed(const std::string& to, int type, const std::string& from) {
    SendTo(to, MakeMessage(type, from, to));
}

// Addressed by connection number, since a refused log-in has no entry in m_byName.
void Lobby::SendFromServer(SessionId id, int type, const std::string& to, const std::string& text) {
    m_output.Send(id, MakeMessage(type, "", to,
                                  text.empty() ? std::vector<std::uint8_t>{} : plat::TextToWireData(text)));
}

std::vector<std::uint8_t> Lobby::ListData() const {
    std::vector<PlayerEntry> players;
    players.reserve(m_byName.size());
    for (const auto& [name, id] : m_byName)
        players.push_back({name, m_sessions.at(id)->rating, !IsBusy(name)});
    return plat::TextToWireData(PlayersListText(players));
}

// Changes within listInterval merge into one list: with 250 ms, changes 100 and 200 ms after the
// last list wait for the first call at 250 ms or later. Forcing skips that wait, but not the test
// for a change.
void Lobby::SendListIfDue(bool force) {
    if (m_listSentVersion == m_listVersion) return;
    const Clock::time_point now = Now();
    if (!force && now - m_lastListTime < m_settings.listInterval) return;
    m_listSentVersion = m_listVersion;
    m_lastListTime = now;
    // Built once; only the addressee differs between the copies.
    plat::WireMessage list = MakeMessage(MSG_LOGIN, "", "", ListData());
    for (const auto& [name, id] : m_byName) {
        Session& session = *m_sessions.at(id);
        // Accept has already given a new player this version; a second copy is spared.
        if (session.listVersion == m_listVersion) continue;
        session.listVersion = m_listVersion;
        list.to = name;
        m_output.Send(id, list);
    }
}

}  // namespace server
