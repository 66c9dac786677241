// The network game: the connection and its chat window, the offers, the game with a remote
// player whose moves arrive as messages where the engine's would come, and the results each
// side reports for itself.
#include <cstdio>

#include "app/chess.h"
#include "app/net_records.h"
#include "app/options.h"
#include "net/message.h"
#include "net/net_dialog.h"
#include "net/net_socket.h"
#include "net/player_lines.h"
#include "skinui/registry_key.h"

namespace {
constexpr int kRemindSound = 800;
constexpr int kWinDelta = 2;
constexpr int kLossDelta = -2;
constexpr int kStalemateDelta = 1;
// The other draws change nobody's rating, as on the server.
constexpr int kDrawDelta = 0;
constexpr const char* kNotInNetworkGame = "Недоступно в сетевой игре";
constexpr const char* kNoAddressee = "No opponent";
}  // namespace

// ---- the connection ----------------------------------------------------------------------

bool Chess::IsConnected() const {
    return m_pSocket && m_pSocket->IsConnected();
}

void Chess::Disconnect() {
    m_pSocket.reset();
    m_pChatDlg.reset();
    m_bOfferPending = false;
    m_turn.SetHumanToMove(false);
}

void Chess::OnConnect() {
    if (PassGuard(ID_CONNECT)) return;
    // Nothing was connected: a game against the engine goes on, the engine's search this command
    // may have stopped included.
    const auto goOn = [this] {
        if (m_nGameMode != MODE_NETWORK) EnsureSomeoneToMove();
    };
    if (m_pSocket) {
        if (!m_pFrame || !m_pFrame->AskYesNo("Interrupt Connection?")) return goOn();
        Disconnect();
    }
    if (!m_pFrame) return goOn();
    std::vector<std::string> players;
    std::string name;
    const int result = m_pFrame->RunConnectDialog(m_pSocket, players, name);
    // Only a dialog that has logged in hands its connection over: one that ended any other way
    // (an Escape that reached its window, say) may leave a socket that is not logged in.
    if (result != 1 || !IsConnected()) {
        m_pSocket.reset();
        return goOn();
    }
    NetSocketHolder socket = std::move(m_pSocket);
    AdoptConnection(std::move(socket), name, players);
}

void Chess::AdoptConnection(NetSocketHolder socket, const std::string& name,
                            const std::vector<std::string>& players) {
    m_pSocket = std::move(socket);
    if (!m_pSocket) return;
    m_strNetName = name;
    m_pSocket->m_pDialog = nullptr;
    m_pSocket->m_pDoc = this;
    // The chat window is shown only over the perspective board.
    if (m_pView && m_pView->Is2D()) {
        m_pView->ToggleView();
        m_pView->UpdateAllViews();
    }
    m_pChatDlg = m_pFrame ? m_pFrame->CreateChatWindow() : nullptr;
    m_players = players;
    if (m_pChatDlg) m_pChatDlg->SetPlayers(m_players);
    m_nGameMode = MODE_NETWORK;
    m_strOpponent.clear();
    m_turn.SetHumanToMove(false);
}

bool Chess::TakeSocketBack() {
    if (m_pChatDlg) m_pChatDlg->SetPlayers(m_players);
    if (!m_pSocket) {
        Disconnect();
        return false;
    }
    m_pSocket->m_pDialog = nullptr;
    m_pSocket->m_pDoc = this;
    return true;
}

void Chess::SendNet(int type, const std::string& to, const void* data, int n) {
    if (!m_pSocket) return;
    CMessage message;
    message.Set(type, m_strNetName.c_str(), to.c_str(), data, n);
    m_pSocket->Send(message);
}

// ---- what arrives ------------------------------------------------------------------------

bool Chess::IsFromOpponent(const CMessage& message) const {
    return !m_strOpponent.empty() && message.m_strFrom == m_strOpponent && message.m_strTo == m_strNetName;
}

void Chess::OnNetMessage(CMessage& message) {
    using Handler = void (*)(Chess&, const CMessage&);
    struct Entry {
        int type;
        Handler handler;
    };
    static constexpr Entry kTable[] = {
        {MSG_SERVER_RESPOND,
         [](Chess& c, const CMessage&) {
             if (!c.m_pFrame) return;
             // The box's loop takes further messages: a burst of these shows one box.
             c.m_serverNotices.Post("Server respond", [&c](const std::string& text) {
                 if (c.m_pFrame) c.m_pFrame->ShowMessageBox(text, "Korvendal");
             });
         }},
        {MSG_RESIGN,
         [](Chess& c, const CMessage& m) {
             if (!c.IsFromOpponent(m)) return;
             c.ShowMessage("Ваш оппонент сдался");
             c.ReportResult(kWinDelta);
         }},
        {MSG_CHAT,
         [](Chess& c, const CMessage& m) {
             if (c.m_pChatDlg) c.m_pChatDlg->AddChatLine(m.m_strFrom, m.Text());
         }},
        {MSG_REMIND,
         [](Chess& c, const CMessage& m) {
             if (c.IsFromOpponent(m) && c.m_pSound) c.m_pSound->Post(kRemindSound);
         }},
        {MSG_MOVE, [](Chess& c, const CMessage& m) { c.ReceiveMove(m); }},
        {MSG_LOGIN, [](Chess& c, const CMessage& m) { c.OnPlayersList(m); }},
        {MSG_INFO,
         [](Chess& c, const CMessage& m) {
             if (c.m_pChatDlg) c.m_pChatDlg->SetInfoText(m.Text());
         }},
        {MSG_OFFER,
         [](Chess& c, const CMessage& m) {
             if (m.m_strTo != c.m_strNetName) return;
             // One offer at a time: a second one must not take the place of the offer the user
             // is about to answer, and its sender must not be left waiting.
             if (c.m_bOfferPending) {
                 c.SendNet(MSG_DECLINE, m.m_strFrom);
                 return;
             }
             c.m_strOpponent = m.m_strFrom;
             if (!c.m_pView) return;
             c.m_bOfferPending = true;
             c.m_pView->PostGameOffer();
         }},
    };
    for (const Entry& entry : kTable) {
        if (entry.type == message.m_nType) {
            entry.handler(*this, message);
            return;
        }
    }
}

void Chess::OnPlayersList(const CMessage& message) {
    bool present = m_strOpponent.empty();
    m_players.clear();
    for (std::string& line : SplitPlayerLines(message.Text())) {
        const std::string_view name = PlayerLineName(line);
        if (name == m_strNetName) continue;
        if (name == m_strOpponent) present = true;
        m_players.push_back(std::move(line));
    }
    if (m_pChatDlg) m_pChatDlg->SetPlayers(m_players);
    if (!present) {
        char text[160];
        std::snprintf(text, sizeof text, "%s close connection", m_strOpponent.c_str());
        ShowMessage(text);
    }
}

void Chess::ReceiveMove(const CMessage& message) {
    if (!IsFromOpponent(message) || message.m_nLen < int(NetMoveRecord::kMinimumSize)) return;
    const std::optional<NetMoveRecord> record = NetMoveRecord::Decode(message.m_pData);
    if (!record) return;
    // Only the remote side's move in a game that goes on: a stale duplicate, or a move sent
    // after the game has ended here, must never move the local player's pieces.
    if (m_nGameMode != MODE_NETWORK || m_turn.IsGameOver() || GetSideToMove() != m_nEngineColour) return;
    if (!IsLegalMove(m_board, record->from, record->to)) return;
    const bool promotes = m_board.At(record->from).Type() == PAWN && record->to.Rank(GetSideToMove()) == 8;
    if (promotes ? record->promotion < KNIGHT || record->promotion > QUEEN
                 : record->promotion != kNoPromotion)
        return;
    // The record's piece and kind bytes are the sender's; the move is rebuilt from our board.
    const Move move(record->from, record->to, record->promotion);
    CancelHint();
    m_move = UndoMove(m_board, move);
    ApplyMove(move, nullptr, true);
    if (g_pOptions && m_pSound)
        m_move.Announce(g_pOptions->GetBeepAfterMove(), g_pOptions->GetSpeech(),
                        [this](int code) { m_pSound->Post(code); });
    if (m_pFrame) m_pFrame->SetBlink(false);
    m_turn.SetHumanToMove(true);
    ShowTurn();
    ReportGameEnd(kLossDelta);
}

// ---- the game ----------------------------------------------------------------------------

void Chess::SendLocalMove() {
    const auto record = NetMoveRecord::FromMove(m_move).Encode();
    SendNet(MSG_MOVE, m_strOpponent, record.data(), int(NetMoveRecord::kSize - 1));
    m_turn.SetHumanToMove(false);
    if (m_pFrame) m_pFrame->SetBlink(true);
    ReportGameEnd(kWinDelta);
}

void Chess::ReportGameEnd(int mateDelta) {
    switch (CheckGameEnd()) {
        case END_MATE:
            ReportResult(mateDelta);
            break;
        case END_STALEMATE:
            ReportResult(kStalemateDelta);
            break;
        case END_DRAW:
            ReportResult(kDrawDelta);
            break;
        default:
            break;
    }
}

// Every end of a network game comes here, on both clients: the clocks, the blinking view and
// the turn stop, and the opponent is forgotten.
void Chess::ReportResult(int delta) {
    StopGame();
    m_bNetGame = false;
    m_strOpponent.clear();
    ShowTurn();
    if (m_pSettings) {
        const std::string name = "rating_" + m_strNetName;
        m_pSettings->WriteInt(name, m_pSettings->GetInt(name, 0) + delta);
    }
    const auto data = RatingDelta::Encode(delta);
    SendNet(MSG_RATING, "", data.data(), int(RatingDelta::kSize - 1));
}

int Chess::GetRating() const {
    return m_pSettings ? m_pSettings->GetInt("rating_" + m_strNetName, 0) : 0;
}

void Chess::StartNetworkGame(bool white) {
    // The offer may have been taken while a search ran below (thinking against the engine
    // online): that search gives way, and the game starts here with its colours. Through the
    // busy guard the new game would come back later, after this, and set the colours afresh.
    if (IsThinking()) m_pEngine->Abort();
    if (m_pView) m_pView->SetTurned(!white);
    StartNewGame();
    m_nEngineColour = white ? BLACK : WHITE;
    m_bNetGame = true;
    ResetTimeControls();
    if (m_pClock) {
        m_pClock->Reset();
        m_pClock->SwitchTo(WHITE);
    }
    m_turn.SetHumanToMove(white);
    ShowMessage(white ? "You play White" : "You play Black");
    // The blinking view is on while the opponent is to move, whatever a search left it at.
    if (m_pFrame) m_pFrame->SetBlink(!white);
    if (!white && m_pFrame) m_pFrame->SetPlayerIndicator(GetSideToMove(), PLAYER_NETWORK);
}

void Chess::StartAgreedGame(int result, bool weOffered) {
    if (result == IDNET_AGREED && weOffered) {
        m_nGameMode = MODE_NETWORK;
        StartNetworkGame(true);
    } else if (result == IDNET_ACCEPTED) {
        m_nGameMode = MODE_NETWORK;
        StartNetworkGame(false);
    } else {
        m_strOpponent.clear();
    }
}

void Chess::AcceptGameOffer() {
    // The connection may have gone between the offer and this posted call.
    if (!m_pSocket || !m_pFrame) {
        m_bOfferPending = false;
        return;
    }
    const int result = m_pFrame->RunNewOfferDialog(m_strOpponent, m_strNetName, m_pSocket, m_players);
    m_bOfferPending = false;
    if (!TakeSocketBack()) return;
    StartAgreedGame(result, false);
}

void Chess::OfferGame(const std::string& name) {
    if (!m_pSocket || !m_pFrame) return;
    m_strOpponent = name;
    std::string opponent = name;
    const int result = m_pFrame->RunOfferDialog(opponent, m_strNetName, m_pSocket, m_players);
    if (!TakeSocketBack()) return;
    if (result == IDNET_ACCEPTED) m_strOpponent = opponent;
    StartAgreedGame(result, true);
}

// ---- the commands ------------------------------------------------------------------------

void Chess::OnResign() {
    if (!IsConnected() || !m_pFrame || !m_pFrame->AskOkCancel("Give up?")) return;
    ResignNetworkGame();
}

void Chess::ResignNetworkGame() {
    SendNet(MSG_RESIGN, m_strOpponent);
    ReportResult(kLossDelta);
}

void Chess::OnRemind() {
    if (IsConnected()) SendNet(MSG_REMIND, m_strOpponent);
}

void Chess::SendPrivateMessage(const std::string& name) {
    if (!IsConnected() || !m_pFrame) return;
    const std::string to = name.empty() ? m_strOpponent : name;
    // To "" the server would pass a private line to everyone.
    if (to.empty()) {
        ShowMessage(kNoAddressee);
        return;
    }
    std::string text;
    const int result = m_pFrame->RunSendMessageDialog(m_strNetName, m_pSocket, text);
    // The connection may have broken while the dialog was open.
    if (!m_pSocket) {
        Disconnect();
        return;
    }
    if (result != ID_SEND_MESSAGE) return;
    CMessage message;
    message.SetText(MSG_CHAT, m_strNetName.c_str(), to.c_str(), text);
    m_pSocket->Send(message);
}

bool Chess::RefuseInNetworkGame() {
    if (!IsConnected()) return false;
    ShowMessage(kNotInNetworkGame);
    return true;
}
