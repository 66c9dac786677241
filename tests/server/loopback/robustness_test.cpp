// Clients that break the rules lose their own connection and nothing else;
// several clients at once each get everything meant for them.
#include <random>

#include "tests/server/loopback/loopback_fixture.h"

namespace server_test {
namespace {

using Robustness = LoopbackTest;

// The number after the one-letter prefix is the client's index, which the ordering test reads back
// from the sender's name.
std::string Player(int i) {
    std::string name = "p";
    name += std::to_string(i);
    return name;
}

std::vector<std::uint8_t> Header(int type, std::int32_t count) {
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(type), 0, 0, 0, 255, 1, 'x', 0};
    // The count goes out lowest byte first: 70000 is 0x11170, sent as 0x70, 0x11, 0x01, 0x00. No
    // data is added, so a caller can announce more than it sends.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    return bytes;
}

TEST_F(Robustness, ABrokenMessageClosesOnlyItsOwnConnection) {
    const std::vector<std::vector<std::uint8_t>> offences = {
        // A data block over the server's 64 KiB, announced and partly sent.
        [] {
            auto bytes = Header(MSG_CHAT, 70000);
            // Only 1000 of the 70000 announced bytes follow, so the server has to act on the count
            // itself; waiting for the whole block would leave the connection open.
            bytes.resize(bytes.size() + 1000, 'a');
            return bytes;
        }(),
        // A count that would have the server allocate 2 GB.
        Header(MSG_CHAT, 0x7FFFFFFF),
        // A name longer than any name can be.
        {14, 0, 0, 0, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
    };
    // b stays connected through all the offences and is the witness that only a's connection goes.
    auto b = LoggedIn("b");
    for (std::size_t i = 0; i < offences.size(); ++i) {
        auto a = LoggedIn("a");
        a->SendBytes(offences[i]);
        EXPECT_TRUE(a->WaitClosed()) << "offence " << i;
        // Lists that still show a are skipped. The first without it must hold b alone, with rating
        // 0 and free.
        EXPECT_EQ(ListWithout(*b, "a"), (PlayersMap{{"b", {0, '1'}}}));
        ASSERT_TRUE(b->Drain("b")) << "offence " << i;
    }
    // The same limit holds before a log-in.
    auto stranger = Connect();
    // 1 << 20 is 1048576, sixteen times the 64 KiB limit, and none of that data is sent.
    stranger->SendBytes(Header(MSG_LOGIN, 1 << 20));
    EXPECT_TRUE(stranger->WaitClosed());
}

TEST_F(Robustness, AGarbageWriterDoesNotDisturbAGame) {
    auto w = LoggedIn("w");
    auto b = LoggedIn("b");
    StartGame(*w, "w", *b, "b");
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(1301);
    for (int round = 0; round < 20; ++round) {
        auto garbage = Connect();
        // Between 256 and 2303 bytes.
        std::vector<std::uint8_t> bytes(256 + random() % 2048);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        garbage->SendBytes(bytes);
    }
    const plat::WireMessage move = Message(MSG_MOVE, "w", "b", MoveRecord(SquareOf("e2"), SquareOf("e4")));
    w->Send(move);
    // ReceiveType gives an optional, and an empty one never equals a message, so a move that does
    // not arrive fails here too.
    EXPECT_EQ(b->ReceiveType(MSG_MOVE), move);
    // Both are still busy with their game, and no garbage connection has become a player.
    EXPECT_EQ(LastList(*b, "b"), (PlayersMap{{"w", {0, '0'}}, {"b", {0, '0'}}}));
}

TEST_F(Robustness, UnknownTypesAndNegativeCountsAreHarmless) {
    auto a = LoggedIn("a");
    // b logs in last, so no later log-in sends it another list and the final drain can be required
    // to be empty.
    auto b = LoggedIn("b");
    a->Send(Message(99, "a", "b"));
    a->Send(Message(11, "a", "b"));
    plat::WireMessage negative = Message(MSG_CHAT, "a", "");
    negative.count = -5;  // no data follows; the stream stays in step
    a->Send(negative);
    const auto got = b->ReceiveType(MSG_CHAT);
    ASSERT_TRUE(got);
    // A negative count is passed on as a message without data.
    EXPECT_TRUE(got->data.empty());
    const auto seen = b->Drain("b");
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->empty());
}

class SlowReader : public LoopbackTest {
protected:
    static server::ServerConfig SmallQueue() {
        server::ServerConfig config;
        // One line of 60000 letters fits in these 65536 bytes, but two do not.
        config.maxQueuedBytes = 64 * 1024;
        return config;
    }
    SlowReader() : LoopbackTest(SmallQueue()) {}
};

TEST_F(SlowReader, AClientThatDoesNotReadIsDroppedAndTheOthersGoOn) {
    auto sleeper = std::make_unique<TestClient>();
    ASSERT_TRUE(sleeper->Connect(m_server.Port(), 4096));
    ASSERT_TRUE(sleeper->LogIn("sleeper", "pw"));
    auto talker = LoggedIn("talker");
    auto watcher = LoggedIn("watcher");
    // Private lines to the sleeper pile up in the kernel's buffers, then in the server's queue.
    const plat::WireMessage line = TextMessage(MSG_CHAT, "talker", "sleeper", std::string(60000, 'z'));
    const auto bytes = plat::EncodeMessage(line);
    // The sleeper reads nothing and so cannot notice its own removal; the server's log tells when
    // it happened.
    auto dropped = [&] {
        for (const std::string& l : m_server.LogLines())
            if (l.find("cannot keep up") != std::string::npos) return true;
        return false;
    };
    // The bound ends the loop after about 24 MB if the server never drops the sleeper; the list
    // check below then fails.
    for (int i = 0; i < 400 && !dropped(); ++i) talker->SendBytes(bytes);
    EXPECT_EQ(ListWithout(*watcher, "sleeper"), (PlayersMap{{"talker", {0, '1'}}, {"watcher", {0, '1'}}}));
    ASSERT_TRUE(talker->Drain("talker"));
}

TEST_F(Robustness, EveryClientGetsEveryPublicLineOnceAndInOrder) {
    constexpr int kClients = 8;
    constexpr int kLines = 5;
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < kClients; ++i) clients.push_back(LoggedIn(Player(i)));
    for (int line = 0; line < kLines; ++line)
        for (int i = 0; i < kClients; ++i)
            clients[i]->Send(TextMessage(MSG_CHAT, Player(i), "", std::to_string(line)));
    // Reading starts only after all 40 lines are sent, so every client has the others' lines
    // waiting along with its own.
    for (int i = 0; i < kClients; ++i) {
        // next[s] is the line number expected from sender s. Order is checked per sender: p3's "0"
        // must come before p3's "1", but p5's lines may fall between them.
        std::vector<int> next(kClients, 0);
        for (int n = 0; n < kClients * kLines; ++n) {
            const auto m = clients[i]->ReceiveType(MSG_CHAT);
            ASSERT_TRUE(m) << "client " << i << " after " << n;
            const int sender = std::stoi(m->from.substr(1));
            EXPECT_EQ(Text(*m), std::to_string(next[sender]++));
        }
        // All 40 lines have been counted off by now, so one more chat message would be a
        // duplicate.
        ExpectNone(*clients[i], Player(i), MSG_CHAT);
    }
}

}  // namespace
}  // namespace server_test
