#pragma once
// Headless network documents: a Chess with recording windows around it, a chat window that logs
// what it is given, scripted answers for the network dialogs, and its own settings folder.
// Chess keeps its options and game history in the program's globals, so a test that runs two
// documents switches them to a document's own before each call into it (Enter).
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/chess.h"
#include "app/options.h"
#include "engine/game_history.h"
#include "net/message.h"
#include "net/net_socket.h"
#include "skinui/registry_key.h"
#include "tests/app/support/fake_clock.h"

namespace nettest {

struct ChatRecord {
    int created = 0;
    int destroyed = 0;
    std::vector<std::string> lines;  // "from:text"
    std::vector<std::vector<std::string>> players;
    std::vector<std::string> info;
};

class RecordingChat final : public ChatWindow {
public:
    explicit RecordingChat(ChatRecord& record) : m_record(record) { ++m_record.created; }
    ~RecordingChat() override { ++m_record.destroyed; }
    void AddChatLine(const std::string& from, const std::string& text) override {
        m_record.lines.push_back(from + ":" + text);
    }
    void SetPlayers(const std::vector<std::string>& players) override { m_record.players.push_back(players); }
    void SetInfoText(const std::string& text) override { m_record.info.push_back(text); }

private:
    ChatRecord& m_record;
};

class NetView final : public ChessView {
public:
    void UpdateAllViews() override { ++updates; }
    void ShowMove(const Move&) override {}
    void ClearHighlights() override {}
    void ShowHint() override {}
    void PostCommand(int id) override { posted.push_back(id); }
    bool IsTurned() const override { return turned; }
    void SetTurned(bool on) override { turned = on; }
    bool Is2D() const override { return flat; }
    void ToggleView() override { flat = !flat; }
    void PostGameOffer() override {
        ++offersPosted;
        if (onGameOffer) onGameOffer();
    }
    int updates = 0;
    int offersPosted = 0;
    bool turned = false;
    bool flat = false;
    std::vector<int> posted;
    // What the posted offer does when it comes due; tests usually let it wait.
    std::function<void()> onGameOffer;
};

class NetFrame final : public ChessFrame, public Announcer {
public:
    void SetBlink(bool on) override { blink = on; }
    void SetPlayerIndicator(int side, int kind) override { indicator = {side, kind}; }
    void SetInfoText(const std::string& text) override { info = text; }
    void ShowButton(int, bool) override {}
    int RunPromotionDialog(bool) override { return 0; }
    void WaitSeconds(int) override {}
    void PostCommand(int id) override { posted.push_back(id); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    bool AskYesNo(std::string_view text) override {
        questions.emplace_back(text);
        return answer;
    }
    bool AskOkCancel(std::string_view text) override {
        questions.emplace_back(text);
        return answer;
    }
    void ShowMessageBox(std::string_view text, std::string_view) override {
        boxes.emplace_back(text);
        // What arrives while the box is open, its loop takes.
        if (onMessageBox) onMessageBox();
    }

    int RunConnectDialog(NetSocketHolder& socket, std::vector<std::string>& players,
                         std::string& name) override {
        dialogs.push_back("connect");
        return onConnect ? onConnect(socket, players, name) : 2;
    }
    int RunNewOfferDialog(const std::string& offerer, const std::string& ownName, NetSocketHolder& socket,
                          std::vector<std::string>& players) override {
        dialogs.push_back("new offer from " + offerer + " to " + ownName);
        return onNewOffer ? onNewOffer(offerer, socket, players) : 2;
    }
    int RunOfferDialog(std::string& opponent, const std::string& ownName, NetSocketHolder& socket,
                       std::vector<std::string>& players) override {
        dialogs.push_back("offer to " + opponent + " from " + ownName);
        return onOffer ? onOffer(opponent, socket, players) : 2;
    }
    int RunSendMessageDialog(const std::string& ownName, NetSocketHolder& socket,
                             std::string& text) override {
        dialogs.push_back("message from " + ownName);
        return onSendMessage ? onSendMessage(socket, text) : 2;
    }
    std::unique_ptr<ChatWindow> CreateChatWindow() override {
        return makeChat ? makeChat() : std::make_unique<RecordingChat>(chat);
    }

    bool blink = false;
    std::pair<int, int> indicator{-1, -1};
    std::string info;
    bool answer = true;
    std::vector<int> posted;
    std::vector<std::string> messages, questions, boxes, dialogs;
    ChatRecord chat;
    std::function<int(NetSocketHolder&, std::vector<std::string>&, std::string&)> onConnect;
    std::function<int(const std::string&, NetSocketHolder&, std::vector<std::string>&)> onNewOffer;
    std::function<int(std::string&, NetSocketHolder&, std::vector<std::string>&)> onOffer;
    std::function<int(NetSocketHolder&, std::string&)> onSendMessage;
    std::function<void()> onMessageBox;
    // The chat window a connection gets; null: one that records what it is given.
    std::function<std::unique_ptr<ChatWindow>()> makeChat;
};

class RecordingSound final : public SoundSink {
public:
    void Post(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

// One document with its windows, settings and globals.
class NetDocument {
public:
    explicit NetDocument(const std::string& tag) {
        folder = std::filesystem::temp_directory_path() /
                 ("korv-netgame-" + std::to_string(::getpid()) + "-" + tag);
        std::filesystem::remove_all(folder);
        EXPECT_EQ(settings.OpenFolder(folder.string()), 0) << settings.LastError();
        ChessEnvironment environment;
        environment.seconds = &seconds;
        environment.sound = &sound;
        environment.settings = &settings;
        if (s_active) s_active->Save();
        chess = std::make_unique<Chess>(environment);
        s_active = this;
        chess->SetView(&view);
        chess->SetFrame(&frame);
        chess->SetAnnouncer(&frame);
        chess->SetClock(&clock);
        // What the clock's window sends when a flag falls.
        clock.onFlag = [this] { chess->OnCommand({ID_LOSS_ON_TIME}); };
        OptionFlags flags = g_pOptions->GetPreferences();
        flags.speech = 0;
        flags.beepAfterMove = 1;
        g_pOptions->SetPreferences(flags);
    }
    ~NetDocument() {
        Enter();
        chess.reset();
        s_active = nullptr;
        settings.Close();
        std::filesystem::remove_all(folder);
    }
    NetDocument(const NetDocument&) = delete;
    NetDocument& operator=(const NetDocument&) = delete;

    // The globals become this document's. The document replaces its history with every new
    // game, so the one that was active keeps what it has now.
    void Enter() {
        if (s_active == this) return;
        if (s_active) s_active->Save();
        g_pOptions = m_options;
        g_pGameHistory = m_history;
        s_active = this;
    }
    static NetDocument* Active() { return s_active; }
    Chess* operator->() {
        Enter();
        return chess.get();
    }
    // One pass over what has arrived on the document's connection.
    void Service() {
        Enter();
        if (CNetSocket* socket = chess->GetSocket()) socket->Service();
    }
    int Rating() const { return settings.GetInt("rating_" + chess->GetNetName(), 0); }
    // Seconds pass on this document's clock, with a tick of its timer for each.
    void Wait(int secondsToPass) {
        Enter();
        for (int i = 0; i < secondsToPass; ++i) {
            ++seconds.now;
            clock.Tick();
        }
    }
    // The primary limit of this document's user (the secondary is none).
    void SetLimit(int type, int value1, int value2) {
        Enter();
        g_pOptions->SetSearchLimit(SearchLimit(type, value1, value2), 0);
        g_pOptions->SetSearchLimit(SearchLimit(LIMIT_NONE, 0, 0), 1);
    }

    std::filesystem::path folder;
    CRegistryKey settings;
    // Seconds move only when a test moves them (Wait).
    apptest::ManualSeconds seconds;
    apptest::FakeClock clock{seconds};
    RecordingSound sound;
    NetView view;
    NetFrame frame;
    std::unique_ptr<Chess> chess;

private:
    void Save() {
        m_options = g_pOptions;
        m_history = g_pGameHistory;
    }

    COptions* m_options = nullptr;
    GameHistory* m_history = nullptr;
    static inline NetDocument* s_active = nullptr;
};

}  // namespace nettest
