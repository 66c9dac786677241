// The game's own connection code against the server: what one writes the
// other reads, and each behaves as the other expects.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/message.h"
#include "net/net_socket.h"
#include "tests/server/support/server_harness.h"

namespace server_test {
namespace {

// A document that keeps what reached it.
struct Document final : NetDocumentSink {
    // Stores a copy, so the tests can look at a message after the call has returned.
    void OnNetMessage(CMessage& m) override { received.push_back(m); }
    void Disconnect() override { ++disconnects; }
    std::vector<CMessage> received;
    int disconnects = 0;
};

class Player {
public:
    // The notices vector is held by reference and must outlive the player; the test declares it
    // before the players for that reason.
    Player(std::uint16_t port, std::vector<std::string>& notices) {
        NetSocketOptions options;
        options.port = port;
        options.showNotice = [&notices](const std::string& text) { notices.push_back(text); };
        socket = std::make_unique<CNetSocket>(nullptr, options);
        socket->m_pDoc = &document;
    }
    bool Connect() { return socket->Connect("127.0.0.1"); }
    // Without text the message is built with a null body, and the offer in the test arrives with a
    // length of 0.
    void Send(int type, const std::string& from, const std::string& to, const std::string& text = {}) {
        CMessage m;
        if (text.empty())
            m.Set(type, from.c_str(), to.c_str(), nullptr, -1);
        else
            m.SetText(type, from.c_str(), to.c_str(), text);
        socket->Send(m);
    }
    // Services the socket until a message of the type has reached the document.
    const CMessage* WaitFor(int type, std::size_t from = 0) {
        // The search runs from index from on each pass, so a message that came earlier counts too;
        // pass the current count to insist on a new one. The result is null after ten seconds. It
        // points into received, which may reallocate as messages arrive, so use it before this
        // player services its socket again.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            socket->Service();
            for (std::size_t i = from; i < document.received.size(); ++i)
                if (document.received[i].m_nType == type) return &document.received[i];
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return nullptr;
    }
    bool WaitDisconnect() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (document.disconnects == 0 && std::chrono::steady_clock::now() < deadline) {
            socket->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop stops at the first disconnect, so this is false after a timeout and also if one
        // Service call reported more than one.
        return document.disconnects == 1;
    }

    // Declared before the socket and so destroyed after it: the socket's m_pDoc stays valid for
    // the socket's whole life.
    Document document;
    std::unique_ptr<CNetSocket> socket;
};

TEST(ClientInterop, LogInChatAndAGameOfferBetweenTwoClients) {
    ServerHarness server;
    ASSERT_TRUE(server.Started());
    std::vector<std::string> notices;
    Player anna(server.Port(), notices), boris(server.Port(), notices);
    ASSERT_TRUE(anna.Connect());
    ASSERT_TRUE(boris.Connect());

    anna.Send(MSG_LOGIN, "Анна", "", "пароль");
    const CMessage* accepted = anna.WaitFor(MSG_LOGIN);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->Text(), "Анна(0)1\n");
    boris.Send(MSG_LOGIN, "Борис", "", "пароль");
    ASSERT_TRUE(boris.WaitFor(MSG_LOGIN));
    // Anna's socket is serviced only inside her own waits, so the list with Boris cannot have been
    // stored yet. Without this index the next wait would return her first list again.
    const std::size_t seen = anna.document.received.size();
    const CMessage* both = anna.WaitFor(MSG_LOGIN, seen);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Text(), "Анна(0)1\nБорис(0)1\n");

    // A public line comes back to its sender too, with the text as it was typed.
    boris.Send(MSG_CHAT, "Борис", "", "Добрый вечер");
    // Both clients must receive the line. No chat came before it, so searching from the start is
    // enough.
    for (Player* p : {&anna, &boris}) {
        const CMessage* line = p->WaitFor(MSG_CHAT);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->m_strFrom, "Борис");
        EXPECT_EQ(line->Text(), "Добрый вечер");
    }

    anna.Send(MSG_OFFER, "Анна", "Борис");
    const CMessage* offer = boris.WaitFor(MSG_OFFER);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_strFrom, "Анна");
    EXPECT_EQ(offer->m_nLen, 0);

    anna.Send(MSG_INFO, "Анна", "", "TOP20");
    const CMessage* top = anna.WaitFor(MSG_INFO);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Text(), "Top20: 1.Анна(0) 2.Борис(0)");

    // The server going away reaches each client's document once.
    server.Stop();
    EXPECT_TRUE(anna.WaitDisconnect());
    EXPECT_TRUE(boris.WaitDisconnect());
    // Both players share this vector, so neither client showed a notice at any point, the server's
    // stop included.
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace server_test
