/*
 * Drives the client's queue and timeouts against a peer that reads slowly, not at all, or does not
 * accept. Send hands over what the socket takes and queues the rest, Service moves the queue on
 * and collects input, and a failure shows in the return value and in Error. Client and peer share
 * one thread, so the tests have to alternate between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <numeric>
#include <vector>

#include "platform/sock/tcp_client.h"
#include "support/loopback_peer.h"

namespace {

TEST(TcpClient, LargeSendLeavesOverSeveralPassesWhileThePeerReads) {
    LoopbackPeer peer(4096);
    plat::TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(peer.Accept());
    // Until the socket takes no more and the rest waits in the queue.
    std::vector<std::uint8_t> big;
    // The size limit ends the loop if the socket never fills up; the check after it then fails, as
    // nothing would be queued to test.
    while (client.QueuedOutput() == 0 && big.size() < (3u << 20)) {
        std::vector<std::uint8_t> chunk(64u << 10);
        // Starts each 64 KiB chunk one value higher: after two chunks the third begins 2, 3, 4.
        // Without that shift all chunks would be equal and a lost or swapped one would go unseen.
        std::iota(chunk.begin(), chunk.end(), std::uint8_t(big.size() / chunk.size()));
        ASSERT_TRUE(client.Send(chunk));
        big.insert(big.end(), chunk.begin(), chunk.end());
    }
    ASSERT_GT(client.QueuedOutput(), 0u);
    const std::uint8_t tail[] = {'e', 'n', 'd'};
    ASSERT_TRUE(client.Send(tail));

    std::vector<std::uint8_t> got;
    std::vector<std::uint8_t> received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < big.size() + 3 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(client.Service(received));
        // The short wait hands control back to the client soon, since reading frees the room its
        // queue needs.
        const auto part = peer.ReadBytes(big.size() + 3 - got.size(), 5);
        got.insert(got.end(), part.begin(), part.end());
    }
    ASSERT_EQ(got.size(), big.size() + 3);
    EXPECT_TRUE(std::equal(big.begin(), big.end(), got.begin()));
    EXPECT_EQ(got.back(), 'd');
    EXPECT_EQ(client.QueuedOutput(), 0u);
    EXPECT_TRUE(received.empty());
}

TEST(TcpClient, APeerThatReadsNothingIsGivenUpOn) {
    LoopbackPeer peer;
    plat::TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(peer.Accept());
    const std::vector<std::uint8_t> chunk(1u << 20, 'x');
    bool refused = false;
    // Nobody reads and no pass runs, so the data piles up until Send refuses it, at the latest
    // after 64 MiB.
    for (int i = 0; i < 64 && !refused; ++i) refused = !client.Send(chunk);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(client.Error().empty());
    std::vector<std::uint8_t> received;
    EXPECT_FALSE(client.Service(received)) << "the break is reported by the next pass";
    EXPECT_FALSE(client.IsOpen());
}

// A listener whose queue is full drops new connection requests, so a connect
// to it only ends by the timeout; meanwhile the caller keeps getting called.
TEST(TcpClient, ConnectTimesOutAndKeepsTheCallerRunning) {
    LoopbackPeer peer;  // never accepts
    std::vector<std::unique_ptr<plat::TcpClient>> fillers;
    bool full = false;
    for (int i = 0; i < 16 && !full; ++i) {
        auto filler = std::make_unique<plat::TcpClient>();
        full = !filler->Connect("127.0.0.1", peer.Port(), {1000, 100, 100});
        // The fillers are kept, including the one that failed, because destroying a connected one
        // could free its place in the queue.
        fillers.push_back(std::move(filler));
    }
    if (!full) GTEST_SKIP() << "the listen queue never filled";

    plat::TcpClient client;
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.Connect("127.0.0.1", peer.Port(), {1000, 300, 2000}, [&] { ++calls; }));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_THAT(client.Error(), testing::HasSubstr("timed out"));
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_GE(calls, 10);
}

}  // namespace
