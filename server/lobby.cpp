#include "server/lobby.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "net/message_types.h"
#include "platform/sock/cp1251.h"
#include "server/info_pages.h"
#include "server/name_rules.h"
#include "server/players_list.h"

namespace server {

struct Lobby::Session {
    SessionId id = 0;
    std::string address;
    std::string name;  // set once logged in
    bool loggedIn = false;
    Clock::time_point connected{};
    int refusals = 0;
    int violations = 0;
};

struct Lobby::Game {
    std::string white;  // the offerer
    std::string black;
    GameJudge judge;
};

namespace {

plat::WireMessage MakeMessage(int type, const std::string& from, const std::string& to,
                              std::vector<std::uint8_t> data = {}) {
    plat::WireMessage m;
    m.type = type;
    m.kind = kNetMessageKind;
    m.from = from;
    m.to = to;
    m.count = static_cast<std::int32_t>(data.size());
    m.data = std::move(data);
    return m;
}

std::int32_t ReadInt32(const std::vector<std::uint8_t>& data, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | data[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// Names arrive converted from the code page; the rules are about its bytes.
bool ValidWireName(const std::string& utf8) {
    bool exact = true;
    const std::string bytes = plat::Utf8ToCp1251(utf8, &exact);
    return exact && IsValidPlayerName(bytes);
}

}  // namespace

Lobby::Lobby(AccountStore& accounts, LobbyOutput& output, LobbySettings settings)
    : m_accounts(accounts), m_output(output), m_settings(std::move(settings)) {}

Lobby::~Lobby() = default;

Lobby::Session* Lobby::Find(SessionId id) {
    const auto it = m_sessions.find(id);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

Lobby::Session* Lobby::FindByName(const std::string& name) {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : Find(it->second);
}

void Lobby::Connected(SessionId id, const std::string& address) {
    auto session = std::make_unique<Session>();
    session->id = id;
    session->address = address;
    session->connected = m_settings.now();
    m_sessions[id] = std::move(session);
}

void Lobby::Disconnected(SessionId id) {
    Session* session = Find(id);
    if (!session) return;
    const bool loggedIn = session->loggedIn;
    const std::string name = session->name;
    m_sessions.erase(id);
    if (loggedIn) {
        m_output.Log("left: " + name);
        m_byName.erase(name);
        Leave(name);
    }
    BroadcastListIfChanged();
}

void Lobby::Received(SessionId id, const plat::WireMessage& message) {
    Session* session = Find(id);
    if (!session) return;
    if (!session->loggedIn) {
        // Before a log-in nothing else is looked at: no list, no relaying.
        if (message.type == MSG_LOGIN) OnLogin(id, *session, message);
    } else if (message.from != session->name) {
        Violation(*session, message, "sender is not the name logged in here");
    } else {
        Route(*session, message);
    }
    BroadcastListIfChanged();
}

// ---- log-in --------------------------------------------------------------------------------

void Lobby::OnLogin(SessionId id, Session& session, const plat::WireMessage& message) {
    const std::string& name = message.from;
    // Hashing and comparing work on the bytes as they came, like every client that sent them.
    const std::string password = plat::WireDataBytes(message.data);
    if (!ValidWireName(name)) {
        m_output.Log("refused name from " + session.address);
        SendFromServer(id, MSG_WRONG_NAME, name);
        return;
    }
    const std::optional<Account> account = m_accounts.Find(name);
    bool accepted = false;
    if (!account) {
        if (!password.empty()) {
            const std::optional<std::string> hash = HashPassword(password, m_settings.hashCost);
            if (hash && m_accounts.Create(name, *hash)) {
                m_output.Log("new account: " + name);
                accepted = true;
            } else {
                m_output.Log("cannot create the account " + name);
            }
        }
    } else if (!AddressBlocked(session.address)) {
        accepted = VerifyPassword(account->passwordHash, password);
    }
    if (!accepted) {
        m_output.Log("password refused for " + name + " from " + session.address);
        NoteRefusal(session.address);
        SendFromServer(id, MSG_LOGIN_REFUSED, name);
        if (++session.refusals >= m_settings.maxRefusalsPerConnection) {
            m_output.Log("too many refused passwords from " + session.address);
            m_sessions.erase(id);
            m_output.Close(id);
        }
        return;
    }
    Accept(id, session, name);
}

void Lobby::Accept(SessionId id, Session& session, const std::string& name) {
    if (Session* older = FindByName(name)) {
        // The right password from a new connection: the old one is most likely dead and not
        // yet noticed. It goes as if it had left.
        const SessionId olderId = older->id;
        m_output.Log("replacing the older session of " + name);
        m_sessions.erase(olderId);
        m_byName.erase(name);
        m_output.Close(olderId);
        Leave(name);
    }
    session.loggedIn = true;
    session.name = name;
    m_byName[name] = id;
    m_output.Log("logged in: " + name + " from " + session.address);
    // The list that now goes to everyone is this client's acceptance.
    MarkListChanged();
}

void Lobby::NoteRefusal(const std::string& address) {
    auto& times = m_refusals[address];
    times.push_back(m_settings.now());
}

bool Lobby::AddressBlocked(const std::string& address) {
    const auto it = m_refusals.find(address);
    if (it == m_refusals.end()) return false;
    const Clock::time_point cutoff = m_settings.now() - m_settings.refusalWindow;
    auto& times = it->second;
    times.erase(std::remove_if(times.begin(), times.end(), [&](Clock::time_point t) { return t < cutoff; }),
                times.end());
    if (times.empty()) {
        m_refusals.erase(it);
        return false;
    }
    return static_cast<int>(times.size()) >= m_settings.maxRefusalsPerAddress;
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
        case MSG_LOGIN:
            break;  // already logged in
        default:
            Violation(session, message, "not a type clients send");
            break;
    }
}

void Lobby::Violation(Session& session, const plat::WireMessage& message, const char* why) {
    m_output.Log("dropped type " + std::to_string(message.type) + " from " + session.address + ": " + why);
    if (++session.violations < m_settings.maxViolations) return;
    m_output.Log("closing " + session.address + " after too many dropped messages");
    const SessionId id = session.id;
    const std::string name = session.name;
    m_sessions.erase(id);
    m_byName.erase(name);
    m_output.Close(id);
    Leave(name);
}

void Lobby::OnOffer(Session& sender, const plat::WireMessage& message) {
    const std::string& from = sender.name;
    const std::string& to = message.to;
    if (to.empty()) return;
    if (GameOf(from)) {
        // A client can end a game on its own and say nothing (its clock's flag fell, or it
        // judged a draw we did not); offering a new game is the first sign of it. The old game
        // ends unrated.
        EndGame(from, 0, 0, "abandoned");
    }
    if (OffererTo(from) == to) return;  // crossing offers: the target's dialog accepts its own
    const Session* target = FindByName(to);
    if (to == from || IsBusy(from) || !target || IsBusy(to)) {
        // The offerer's dialog waits for an answer; this one closes it.
        SendNamed(from, MSG_DECLINE, to);
        return;
    }
    m_offers[from] = {to, m_settings.now()};
    SendTo(to, message);
    MarkListChanged();
}

void Lobby::OnAccept(Session& sender, const plat::WireMessage& message) {
    const std::string& offerer = message.to;
    if (offerer.empty() || OfferTargetOf(offerer) != sender.name) return;  // withdrawn or never made
    m_offers.erase(offerer);
    auto game = std::make_shared<Game>();
    game->white = offerer;
    game->black = sender.name;
    m_games[offerer] = game;
    m_games[sender.name] = game;
    m_output.Log("game: " + offerer + " - " + sender.name);
    SendTo(offerer, message);
    MarkListChanged();
}

void Lobby::OnDecline(Session& sender, const plat::WireMessage& message) {
    if (message.to.empty()) {
        // The offerer's acknowledgement of a declined offer.
        if (m_awaiting.erase(sender.name)) MarkListChanged();
        return;
    }
    const std::string& offerer = message.to;
    if (OfferTargetOf(offerer) != sender.name) return;
    m_offers.erase(offerer);
    Await(offerer);
    SendTo(offerer, message);
    MarkListChanged();
}

void Lobby::OnWithdraw(Session& sender, const plat::WireMessage& message) {
    if (message.to.empty()) {
        // The offered player's acknowledgement of a withdrawn offer.
        if (m_awaiting.erase(sender.name)) MarkListChanged();
        return;
    }
    if (OfferTargetOf(sender.name) != message.to) return;
    m_offers.erase(sender.name);
    Await(message.to);
    SendTo(message.to, message);
    MarkListChanged();
}

void Lobby::OnMove(Session& sender, const plat::WireMessage& message) {
    Game* game = GameOf(sender.name);
    if (!game || message.to != PartnerOf(sender.name) || message.data.size() < 16) return;
    const int colour = sender.name == game->white ? WHITE : BLACK;
    if (game->judge.SideToMove() != colour) return;
    const MoveVerdict verdict =
        game->judge.Play(message.data[4], message.data[5], ReadInt32(message.data, 8));
    // The receiver would ignore an illegal move too; not passing it on keeps our position its.
    if (verdict == MoveVerdict::kIllegal) return;
    SendTo(message.to, message);
    // The same results the two clients report: the mover +2 and the mated -2, +1 each for a
    // stalemate, nothing for the other draws.
    if (verdict == MoveVerdict::kMate) {
        const int whiteDelta = colour == WHITE ? 2 : -2;
        EndGame(sender.name, whiteDelta, -whiteDelta, "mate");
    } else if (verdict == MoveVerdict::kStalemate) {
        EndGame(sender.name, 1, 1, "stalemate");
    } else if (verdict == MoveVerdict::kDraw) {
        EndGame(sender.name, 0, 0, "draw");
    }
}

void Lobby::OnResign(Session& sender, const plat::WireMessage& message) {
    // A resignation without a game (the client allows one) changes nothing here.
    Game* game = GameOf(sender.name);
    if (!game || message.to != PartnerOf(sender.name)) return;
    const bool white = sender.name == game->white;
    SendTo(message.to, message);
    EndGame(sender.name, white ? -2 : 2, white ? 2 : -2, "resign");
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
            figures.own = m_accounts.Find(sender.name).value_or(Account{});
            page = StatisticPage(figures);
            break;
        }
        case InfoRequest::kNews:
            page = NewsPage(m_settings.news ? m_settings.news() : std::string());
            break;
        case InfoRequest::kNone:
            return;
    }
    SendFromServer(sender.id, MSG_INFO, sender.name, page);
}

void Lobby::OnRating(Session& sender, const plat::WireMessage& message) {
    // Ratings are settled here when a game ends; a client's own figure is only noted.
    const std::string figure = message.data.size() >= 4 ? std::to_string(ReadInt32(message.data, 0)) : "?";
    m_output.Log(sender.name + " reports a rating change of " + figure);
}

// ---- games, offers, departures -------------------------------------------------------------

Lobby::Game* Lobby::GameOf(const std::string& name) {
    const auto it = m_games.find(name);
    return it == m_games.end() ? nullptr : it->second.get();
}

std::string Lobby::PartnerOf(const std::string& name) {
    const Game* game = GameOf(name);
    if (!game) return {};
    return game->white == name ? game->black : game->white;
}

std::optional<std::string> Lobby::OfferTargetOf(const std::string& offerer) const {
    const auto it = m_offers.find(offerer);
    if (it == m_offers.end()) return std::nullopt;
    return it->second.first;
}

std::optional<std::string> Lobby::OffererTo(const std::string& target) const {
    for (const auto& [offerer, offer] : m_offers)
        if (offer.first == target) return offerer;
    return std::nullopt;
}

bool Lobby::IsBusy(const std::string& name) const {
    return m_games.count(name) || m_offers.count(name) || OffererTo(name) || m_awaiting.count(name);
}

void Lobby::Await(const std::string& name) {
    m_awaiting[name] = m_settings.now();
}

void Lobby::EndGame(const std::string& name, int whiteDelta, int blackDelta, const char* reason) {
    const auto it = m_games.find(name);
    if (it == m_games.end()) return;
    const std::shared_ptr<Game> game = it->second;
    m_games.erase(game->white);
    m_games.erase(game->black);
    GameResult result{game->white, game->black, whiteDelta, blackDelta, reason};
    if (!m_accounts.RecordGame(result))
        m_output.Log("cannot record the game " + game->white + " - " + game->black);
    m_output.Log("game over (" + result.reason + "): " + game->white + " " + std::to_string(whiteDelta) +
                 ", " + game->black + " " + std::to_string(blackDelta));
    MarkListChanged();
}

void Lobby::Leave(const std::string& name) {
    m_awaiting.erase(name);
    MarkListChanged();
    // Whoever stays learns of the departure from the list first, then of its consequences.
    BroadcastListIfChanged();
    if (Game* game = GameOf(name)) {
        const std::string stayer = PartnerOf(name);
        const bool white = game->white == name;
        EndGame(name, white ? -2 : 2, white ? 2 : -2, "left");
        // Leaving a game is resigning it: the stayer's client then ends the game with a win.
        SendNamed(stayer, MSG_RESIGN, name);
    }
    if (const std::optional<std::string> target = OfferTargetOf(name)) {
        m_offers.erase(name);
        Await(*target);
        SendNamed(*target, MSG_WITHDRAW, name);
    }
    if (const std::optional<std::string> offerer = OffererTo(name)) {
        m_offers.erase(*offerer);
        Await(*offerer);
        SendNamed(*offerer, MSG_DECLINE, name);
    }
}

void Lobby::Tick() {
    const Clock::time_point now = m_settings.now();
    std::vector<SessionId> idle;
    for (const auto& [id, session] : m_sessions)
        if (!session->loggedIn && now - session->connected >= m_settings.logInTimeout) idle.push_back(id);
    for (const SessionId id : idle) {
        m_output.Log("closing " + m_sessions[id]->address + ": no log-in");
        m_sessions.erase(id);
        m_output.Close(id);
    }
    std::vector<std::pair<std::string, std::string>> expired;
    for (const auto& [offerer, offer] : m_offers)
        if (now - offer.second >= m_settings.offerTimeout) expired.emplace_back(offerer, offer.first);
    for (const auto& [offerer, target] : expired) {
        // Both dialogs close as if the other side had answered.
        m_offers.erase(offerer);
        Await(offerer);
        Await(target);
        SendNamed(offerer, MSG_DECLINE, target);
        SendNamed(target, MSG_WITHDRAW, offerer);
        MarkListChanged();
    }
    for (auto it = m_awaiting.begin(); it != m_awaiting.end();) {
        if (now - it->second >= m_settings.acknowledgementTimeout) {
            it = m_awaiting.erase(it);
            MarkListChanged();
        } else {
            ++it;
        }
    }
    BroadcastListIfChanged();
}

// ---- sending -------------------------------------------------------------------------------

void Lobby::SendTo(const std::string& name, const plat::WireMessage& message) {
    const auto it = m_byName.find(name);
    if (it != m_byName.end()) m_output.Send(it->second, message);
}

void Lobby::SendNamed(const std::string& to, int type, const std::string& from) {
    SendTo(to, MakeMessage(type, from, to));
}

void Lobby::SendFromServer(SessionId id, int type, const std::string& to, const std::string& text) {
    m_output.Send(id, MakeMessage(type, "", to,
                                  text.empty() ? std::vector<std::uint8_t>{} : plat::TextToWireData(text)));
}

void Lobby::BroadcastListIfChanged() {
    if (!m_listChanged) return;
    m_listChanged = false;
    std::vector<PlayerEntry> players;
    for (const auto& [name, id] : m_byName) {
        const std::optional<Account> account = m_accounts.Find(name);
        players.push_back({name, account ? account->rating : 0, !IsBusy(name)});
    }
    const std::vector<std::uint8_t> data = plat::TextToWireData(PlayersListText(players));
    for (const auto& [name, id] : m_byName) m_output.Send(id, MakeMessage(MSG_LOGIN, "", name, data));
}

}  // namespace server
