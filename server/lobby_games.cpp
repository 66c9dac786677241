// Offers, games and their results. A game ends when the judge sees mate,
// stalemate or a draw, when a player resigns, concedes (reports a loss, as a
// client does when its flag falls) or leaves, or when both clients report the
// same draw. A player in a game cannot start another: the offer is declined,
// and the game goes on until one of those ends it.
#include <vector>

#include "net/message_types.h"
#include "server/lobby.h"
#include "server/lobby_session.h"

namespace server {
namespace {

constexpr int kWin = 2;
constexpr int kLoss = -2;
constexpr int kStalemate = 1;
constexpr int kDraw = 0;

}  // namespace

void Lobby::OnOffer(Session& sender, const plat::WireMessage& message) {
    const std::string& from = sender.name;
    const std::string& to = message.to;
    if (to.empty()) return;
    if (GameOf(from)) {
        // A game in progress is not left by offering another: that would let a player about
        // to lose walk away from the loss.
        m_output.Log("offer from " + from + " declined: in a game with " + PartnerOf(from));
        SendNamed(from, MSG_DECLINE, to);
        return;
    }
    if (OffererTo(from) == to) return;  // crossing offers: the target's dialog accepts its own
    if (!m_unrecorded.empty()) {
        m_output.Log("offer from " + from + " declined: results are waiting to be written");
        SendNamed(from, MSG_DECLINE, to);
        return;
    }
    const Session* target = FindByName(to);
    if (to == from || IsBusy(from) || !target || IsBusy(to)) {
        // The offerer's dialog waits for an answer; this one closes it.
        SendNamed(from, MSG_DECLINE, to);
        return;
    }
    m_offers[from] = {to, Now()};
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
        const int whiteDelta = colour == WHITE ? kWin : kLoss;
        EndGame(sender.name, whiteDelta, -whiteDelta, "mate");
    } else if (verdict == MoveVerdict::kStalemate) {
        EndGame(sender.name, kStalemate, kStalemate, "stalemate");
    } else if (verdict == MoveVerdict::kDraw) {
        EndGame(sender.name, kDraw, kDraw, "draw");
    }
}

void Lobby::OnResign(Session& sender, const plat::WireMessage& message) {
    // A resignation without a game (the client allows one) changes nothing here.
    if (!GameOf(sender.name)) return;
    if (message.to == PartnerOf(sender.name)) {
        SendTo(message.to, message);
        Lose(sender.name, "resign");
        return;
    }
    // Addressed to nobody: a client that already thinks the game over (it claimed a result
    // its partner did not confirm) resigns the game it is still in. The partner is told.
    if (message.to.empty()) Concede(sender.name, "resign");
}

void Lobby::OnRating(Session& sender, const plat::WireMessage& message) {
    const std::string figure = message.data.size() >= 4 ? std::to_string(ReadInt32(message.data, 0)) : "?";
    m_output.Log(sender.name + " reports a rating change of " + figure);
    Game* game = GameOf(sender.name);
    if (!game || message.data.size() < 4) return;
    // Ratings are the server's; a report counts only as far as it cannot help its sender.
    const int delta = ReadInt32(message.data, 0);
    if (delta == kLoss) return Concede(sender.name, "conceded");
    // A draw or a stalemate counts when both clients report the same; a win needs the
    // loser's own report, which settles the game by itself.
    const bool white = sender.name == game->white;
    (white ? game->whiteReport : game->blackReport) = delta;
    const std::optional<int> other = white ? game->blackReport : game->whiteReport;
    if ((delta == kDraw || delta == kStalemate) && other == delta)
        EndGame(sender.name, delta, delta, delta == kDraw ? "draw reported" : "stalemate reported");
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
    m_awaiting[name] = Now();
}

void Lobby::Lose(const std::string& loser, const char* reason) {
    const Game* game = GameOf(loser);
    if (!game) return;
    const bool white = game->white == loser;
    EndGame(loser, white ? kLoss : kWin, white ? kWin : kLoss, reason);
}

void Lobby::Concede(const std::string& loser, const char* reason) {
    const std::string winner = PartnerOf(loser);
    if (winner.empty()) return;
    Lose(loser, reason);
    // The winner's client ends its game with the win, unless it has already ended it.
    SendNamed(winner, MSG_RESIGN, loser);
}

void Lobby::EndGame(const std::string& name, int whiteDelta, int blackDelta, const char* reason) {
    const auto it = m_games.find(name);
    if (it == m_games.end()) return;
    const std::shared_ptr<Game> game = it->second;
    m_games.erase(game->white);
    m_games.erase(game->black);
    GameResult result{game->white, game->black, whiteDelta, blackDelta, reason};
    m_output.Log("game over (" + result.reason + "): " + game->white + " " + std::to_string(whiteDelta) +
                 ", " + game->black + " " + std::to_string(blackDelta));
    for (const auto& [player, delta] :
         {std::pair{game->white, whiteDelta}, std::pair{game->black, blackDelta}})
        if (Session* session = FindByName(player)) session->rating += delta;
    m_unrecorded.push_back(std::move(result));
    RecordResults();
    MarkListChanged();
}

void Lobby::RecordResults() {
    while (!m_unrecorded.empty()) {
        const GameResult& result = m_unrecorded.front();
        if (!m_accounts.RecordGame(result)) {
            if (!m_accounts.Find(result.white) || !m_accounts.Find(result.black)) {
                // Not a write that failed: a player has no account, and never will.
                m_output.Log("result dropped, a player has no account: " + result.white + " - " +
                             result.black);
                m_unrecorded.pop_front();
                continue;
            }
            if (!m_recordFailing)
                m_output.Log("cannot record the game " + result.white + " - " + result.black +
                             ": kept to be written later; no new games until then");
            m_recordFailing = true;
            m_nextRecordTry = Now() + m_settings.recordRetry;
            return;
        }
        m_unrecorded.pop_front();
    }
    if (m_recordFailing) m_output.Log("the results kept are written; new games can start");
    m_recordFailing = false;
}

void Lobby::Leave(const std::string& name) {
    m_awaiting.erase(name);
    MarkListChanged();
    const bool inGame = GameOf(name) != nullptr;
    const std::optional<std::string> target = OfferTargetOf(name);
    const std::optional<std::string> offerer = OffererTo(name);
    // Whoever stays learns of the departure from the list first, then of its consequences.
    if (inGame || target || offerer) SendListIfDue(true);
    if (inGame) Concede(name, "left");
    if (target) {
        m_offers.erase(name);
        Await(*target);
        SendNamed(*target, MSG_WITHDRAW, name);
    }
    if (offerer) {
        m_offers.erase(*offerer);
        Await(*offerer);
        SendNamed(*offerer, MSG_DECLINE, name);
    }
}

void Lobby::ExpireOffers(Clock::time_point now) {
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
}

}  // namespace server
