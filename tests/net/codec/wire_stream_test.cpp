/*
 * Checks that WireDecoder gives the same messages however the bytes are split up on arrival. Bytes
 * go in through Feed, and Next is then called until it stops returning Message, because one chunk
 * may complete several messages or none. The decoder keeps an unfinished tail between calls, and
 * Pending tells its size. Other tests cover a negative count in mid-stream, the lasting effect of
 * an error and randomly damaged input, where each accepted message is encoded and decoded again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "wire_fixtures.h"

namespace {

using plat::DecodeStatus;
using plat::WireMessage;

// The messages are joined without separators, so a decoder that misjudges one length loses its
// place for those that follow. FixtureMessages gives the expected list in the same order.
std::vector<std::uint8_t> AllFixtureBytes() {
    std::vector<std::uint8_t> all;
    for (const WireFixture& f : WireFixtures()) all.insert(all.end(), f.bytes.begin(), f.bytes.end());
    return all;
}

// Feeds the stream in the given chunk sizes (cycled), taking messages after each chunk.
std::vector<WireMessage> Replay(const std::vector<std::uint8_t>& stream,
                                const std::vector<std::size_t>& chunks, plat::WireDecoder& decoder) {
    std::vector<WireMessage> out;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < stream.size(); ++i) {
        // The sizes repeat, so {3, 7} feeds 3, 7, 3, 7 and so on, and the last chunk is cut to
        // what is left. At least one size must be above zero or the loop would not end.
        const std::size_t n = std::min(chunks[i % chunks.size()], stream.size() - pos);
        decoder.Feed(std::span(stream).subspan(pos, n));
        pos += n;
        WireMessage m;
        DecodeStatus s;
        while ((s = decoder.Next(m)) == DecodeStatus::Message) out.push_back(m);
        // The loop above ends on NeedMore as well, which is normal between chunks; just Error
        // counts as a failure.
        if (s == DecodeStatus::Error) ADD_FAILURE() << decoder.ErrorText();
    }
    return out;
}

std::vector<WireMessage> FixtureMessages() {
    std::vector<WireMessage> out;
    for (const WireFixture& f : WireFixtures()) out.push_back(f.message);
    return out;
}

TEST(WireStream, SameMessagesHoweverTheBytesArrive) {
    const auto stream = AllFixtureBytes();
    const auto expected = FixtureMessages();
    const std::vector<std::vector<std::size_t>> schedules = {
        {stream.size()}, {1}, {2}, {3, 7}, {13, 1, 5}, {64},
    };
    for (const auto& schedule : schedules) {
        plat::WireDecoder decoder;
        EXPECT_EQ(Replay(stream, schedule, decoder), expected) << "chunks of " << schedule[0];
        EXPECT_EQ(decoder.Pending(), 0u);
    }
    // Split in two at every offset.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        plat::WireDecoder decoder;
        // For cut 5 the chunks are 5 bytes and then the rest, as Replay trims the second size.
        // Cuts at 0 and at the end both feed the whole stream at once.
        std::vector<std::size_t> schedule = {cut == 0 ? stream.size() : cut, stream.size()};
        ASSERT_EQ(Replay(stream, schedule, decoder), expected) << "cut at " << cut;
    }
}

TEST(WireStream, TwoMessagesInOneChunkComeOutInOrderAndAPartialWaits) {
    const auto& f = WireFixtures();
    // The chunk is 15 bytes of chat, 13 of offer and the first 4 of login, which is its type field
    // and nothing more.
    std::vector<std::uint8_t> chunk = f[1].bytes;
    chunk.insert(chunk.end(), f[3].bytes.begin(), f[3].bytes.end());
    chunk.insert(chunk.end(), f[2].bytes.begin(), f[2].bytes.begin() + 4);
    plat::WireDecoder decoder;
    decoder.Feed(chunk);
    WireMessage m;
    ASSERT_EQ(decoder.Next(m), DecodeStatus::Message);
    EXPECT_EQ(m, f[1].message);
    ASSERT_EQ(decoder.Next(m), DecodeStatus::Message);
    EXPECT_EQ(m, f[3].message);
    EXPECT_EQ(decoder.Next(m), DecodeStatus::NeedMore);
    // The two finished messages are gone from the buffer, and NeedMore has not used up the partial
    // one.
    EXPECT_EQ(decoder.Pending(), 4u);
    decoder.Feed(std::span(f[2].bytes).subspan(4));
    ASSERT_EQ(decoder.Next(m), DecodeStatus::Message);
    EXPECT_EQ(m, f[2].message);
}

TEST(WireStream, NegativeCountDoesNotDesynchroniseTheStream) {
    // The last four bytes are a count of -1. Taken as unsigned, it would be a huge length and the
    // chat message behind it would be lost.
    std::vector<std::uint8_t> stream = {15, 0, 0, 0, 0xFF, 1, 'A', 1, 'B', 0xFF, 0xFF, 0xFF, 0xFF};
    const auto& chat = WireFixtures()[1];
    stream.insert(stream.end(), chat.bytes.begin(), chat.bytes.end());
    plat::WireDecoder decoder;
    const auto got = Replay(stream, {1}, decoder);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].count, -1);
    EXPECT_TRUE(got[0].data.empty());
    EXPECT_EQ(got[1], chat.message);
}

TEST(WireStream, AnErrorIsFinal) {
    plat::WireDecoder decoder;
    const auto& good = WireFixtures()[1].bytes;
    decoder.Feed(good);
    const std::vector<std::uint8_t> oversize = {0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    decoder.Feed(oversize);
    WireMessage m;
    // Both messages were fed before the first Next, so the error must show up when the bad one is
    // reached and not already in Feed.
    EXPECT_EQ(decoder.Next(m), DecodeStatus::Message);  // what came before the bad one still counts
    EXPECT_EQ(decoder.Next(m), DecodeStatus::Error);
    EXPECT_TRUE(decoder.Failed());
    EXPECT_NE(decoder.ErrorText().find("limit"), std::string::npos);
    decoder.Feed(good);
    EXPECT_EQ(decoder.Next(m), DecodeStatus::Error);
    // Bytes fed after the failure are dropped and not stored, so a failed decoder does not grow.
    EXPECT_EQ(decoder.Pending(), 0u);
}

// Random damage to a valid stream, fed in random pieces: the decoder never
// crashes, and whatever it accepts comes back the same after encoding again.
TEST(WireStream, DamagedStreamsAreHandledCleanly) {
    // The fixed seed makes every run damage the same bytes, so a failing round can be repeated.
    std::mt19937 rng(20261231);
    const auto clean = AllFixtureBytes();
    const plat::WireLimits tight{4096, 64};
    int accepted = 0, failed = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> stream = clean;
        const int damage = 1 + int(rng() % 8);
        for (int d = 0; d < damage; ++d) {
            // Taken from the current size each time, since earlier erasures and insertions have
            // changed it.
            const std::size_t at = rng() % stream.size();
            switch (rng() % 4) {
                case 0:
                    stream[at] = std::uint8_t(rng());
                    break;
                case 1:
                    // 0xFF opens the longer length forms, and a random byte would hit it just once
                    // in 256 tries.
                    stream[at] = 0xFF;
                    break;
                case 2:
                    stream.erase(stream.begin() + std::ptrdiff_t(at));
                    break;
                default:
                    stream.insert(stream.begin() + std::ptrdiff_t(at), std::uint8_t(rng()));
                    break;
            }
        }
        // Every fifth round, 80 of the 400, replaces all the bytes and keeps only the length.
        if (round % 5 == 0) {
            for (auto& b : stream) b = std::uint8_t(rng());  // plain noise
        }
        plat::WireDecoder decoder(tight);
        std::size_t pos = 0;
        while (pos < stream.size() && !decoder.Failed()) {
            const std::size_t n = std::min<std::size_t>(1 + rng() % 24, stream.size() - pos);
            decoder.Feed(std::span(stream).subspan(pos, n));
            pos += n;
            WireMessage m;
            while (decoder.Next(m) == DecodeStatus::Message) {
                ++accepted;
                ASSERT_LE(m.data.size(), tight.maxData);
                // A negative count must come with no data, a positive one with exactly that many
                // bytes.
                ASSERT_EQ(m.data.size(), std::size_t(std::max(m.count, 0)));
                WireMessage again;
                std::size_t used = 0;
                const auto bytes = plat::EncodeMessage(m);
                // Messages are compared and not bytes: the damaged input may have used a longer
                // length prefix than the encoder writes.
                ASSERT_EQ(plat::DecodeMessage(bytes, tight, again, &used), DecodeStatus::Message);
                EXPECT_EQ(used, bytes.size());
                EXPECT_EQ(again, m);
            }
        }
        if (decoder.Failed()) ++failed;
    }
    // Shows that the rounds reached both outcomes; without these two checks the test would pass
    // even if nothing had been decoded.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(failed, 0);
}

}  // namespace
