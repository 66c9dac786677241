/*
 * Drives MusicPlayer without sound, threads or chance. A fake backend logs the paths it is asked
 * to open and keeps each started track's notice; calling a notice puts a token in m_posted, and
 * Deliver hands the tokens to OnTrackEnd, which may start the next track. Random numbers come from
 * m_draws, so a test can write down the exact order it expects. The last test checks
 * ListMusicFiles on a real temporary folder tree.
 */
#include "platform/audio/music_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Plays nothing: remembers what it was asked to play and lets the test end
// tracks by calling their notices.
struct FakeBackend : plat::MusicBackend {
    bool available = true;
    std::set<std::string> broken;
    std::vector<std::string> opened;  // every attempt, failed ones included
    std::vector<Finished> notices;    // of the tracks that started
    int stops = 0;

    bool IsAvailable() const override { return available; }
    // A broken path is logged but leaves no notice, so notices.back() belongs to the last track
    // that really started.
    bool Play(const std::string& path, Finished finished) override {
        opened.push_back(path);
        if (broken.count(path) != 0) return false;
        notices.push_back(std::move(finished));
        return true;
    }
    void Stop() override { ++stops; }
};

// m_player is declared last: its lambdas use the queues, which are therefore built before it and
// destroyed after it. The player is given ownership of the backend, and m_backend is just a way to
// reach it while the player keeps it.
class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest()
        : m_player(
              std::unique_ptr<plat::MusicBackend>(m_backend),
              [this](std::uint64_t t) { m_posted.push_back(t); },
              [this] {
                  // An empty queue draws 0, which picks the first track in these tests.
                  const int v = m_draws.empty() ? 0 : m_draws.front();
                  if (!m_draws.empty()) m_draws.pop_front();
                  return v;
              }) {}

    // Ends the track that started last, the way the backend would, and lets
    // the posted notice arrive on the "UI thread".
    void EndLastTrack() {
        ASSERT_FALSE(m_backend->notices.empty());
        m_backend->notices.back()();
        Deliver();
    }
    void Deliver() {
        while (!m_posted.empty()) {
            const auto t = m_posted.front();
            // Taken off before the call, so a token posted during OnTrackEnd queues up behind and
            // is still delivered by this loop.
            m_posted.pop_front();
            m_player.OnTrackEnd(t);
        }
    }

    FakeBackend* m_backend = new FakeBackend;
    std::deque<int> m_draws;
    std::deque<std::uint64_t> m_posted;
    plat::MusicPlayer m_player;
};

}  // namespace

TEST_F(MusicPlayerTest, EachFinishedTrackIsFollowedByARandomOne) {
    m_player.SetTracks({"a.mp3", "b.mp3", "c.mp3"});
    // The expected picks are the draws modulo 3 tracks: 7 gives 1 (b), 3 gives 0 (a), 32767 gives
    // 1 (b), 5 gives 2 (c).
    m_draws = {7, 3, 32767, 5};
    EXPECT_EQ(m_player.PlayRandomTrack(), plat::MusicStatus::Playing);
    EXPECT_EQ(m_player.CurrentTrack(), "b.mp3");
    EndLastTrack();
    EndLastTrack();
    EndLastTrack();
    EXPECT_EQ(m_backend->opened, (std::vector<std::string>{"b.mp3", "a.mp3", "b.mp3", "c.mp3"}));
    EXPECT_EQ(m_player.CurrentTrack(), "c.mp3");
}

TEST_F(MusicPlayerTest, OneFilePlaysAgainAndAgain) {
    m_player.SetTracks({"only.mp3"});
    m_draws = {4, 9, 1};
    m_player.PlayRandomTrack();
    EndLastTrack();
    EndLastTrack();
    EXPECT_EQ(m_backend->opened, std::vector<std::string>(3, "only.mp3"));
}

TEST_F(MusicPlayerTest, NoticesOfStoppedOrReplacedTracksStartNothing) {
    m_player.SetTracks({"a.mp3", "b.mp3"});
    m_player.PlayRandomTrack();
    // Copied, because the next Play appends to notices and may move its elements.
    auto replaced = m_backend->notices.back();
    m_draws = {1};
    m_player.PlayRandomTrack();  // the user picked a new folder: b replaces a
    // The token of a arrives after b has started; it must not be taken for the end of b.
    replaced();
    Deliver();
    EXPECT_EQ(m_backend->opened.size(), 2u);

    m_player.Stop();
    EXPECT_EQ(m_player.Status(), plat::MusicStatus::Stopped);
    EXPECT_EQ(m_player.CurrentTrack(), "");
    EndLastTrack();  // the halt of b is reported late
    EXPECT_EQ(m_backend->opened.size(), 2u);
    EXPECT_GE(m_backend->stops, 1);
}

TEST_F(MusicPlayerTest, ABrokenTrackIsSkippedAndAllBrokenMeansSilence) {
    m_player.SetTracks({"a.mp3", "b.mp3", "c.mp3"});
    m_backend->broken = {"b.mp3"};
    // Draw 1 picks b; when it fails the player moves on to the next in the list, c.
    m_draws = {1};
    EXPECT_EQ(m_player.PlayRandomTrack(), plat::MusicStatus::Playing);
    EXPECT_EQ(m_player.CurrentTrack(), "c.mp3");

    m_backend->broken = {"a.mp3", "b.mp3", "c.mp3"};
    m_backend->opened.clear();
    EndLastTrack();
    EXPECT_EQ(m_player.Status(), plat::MusicStatus::Unplayable);
    EXPECT_EQ(m_backend->opened.size(), 3u);  // each tried once, no endless retry
    Deliver();
    EXPECT_EQ(m_backend->opened.size(), 3u);
}

TEST_F(MusicPlayerTest, NoDeviceOrNoTracksIsSilentWithAStatus) {
    EXPECT_EQ(m_player.PlayRandomTrack(), plat::MusicStatus::NoTracks);
    EXPECT_EQ(m_player.PlayFolder("no/such/folder", "/nonexistent-korv"), plat::MusicStatus::NoFolder);
    EXPECT_EQ(m_player.Status(), plat::MusicStatus::NoFolder);
    const fs::path empty = fs::temp_directory_path() / ("korv-silence-" + std::to_string(::getpid()));
    fs::create_directories(empty / "MP3");
    std::ofstream(empty / "MP3/readme.txt") << "x";
    // Asking for mp3 finds the folder MP3: the status is NoTracks, not NoFolder, and readme.txt
    // does not count as a track.
    EXPECT_EQ(m_player.PlayFolder("mp3", empty.string()), plat::MusicStatus::NoTracks);
    fs::remove_all(empty);
    m_backend->available = false;
    m_player.SetTracks({"a.mp3"});
    EXPECT_EQ(m_player.PlayRandomTrack(), plat::MusicStatus::NoDevice);
    EXPECT_TRUE(m_backend->opened.empty());
}

// The request uses backslashes, other letter case and a trailing separator, while the results
// carry the names as they are on disk, in sorted order. Left out are a folder named like a track,
// d.mp3.bak, whose last extension differs, and other.mp3, which lies above the requested folder.
TEST(ListMusicFiles, FindsMp3FilesOfTheTreeInAnyCase) {
    const fs::path base = fs::temp_directory_path() / ("korv-music-" + std::to_string(::getpid()));
    fs::create_directories(base / "MP3/Guitar/sub");
    fs::create_directories(base / "MP3/Guitar/folder.mp3");
    for (const char* f : {"MP3/Guitar/b.MP3", "MP3/Guitar/a.mp3", "MP3/Guitar/sub/c.Mp3",
                          "MP3/Guitar/notes.txt", "MP3/Guitar/d.mp3.bak", "MP3/other.mp3"})
        std::ofstream(base / f) << "x";
    const std::string g = (base / "MP3/Guitar").string();
    EXPECT_EQ(plat::ListMusicFiles("mp3\\GUITAR\\", base.string()),
              (std::vector<std::string>{g + "/a.mp3", g + "/b.MP3", g + "/sub/c.Mp3"}));
    EXPECT_TRUE(plat::ListMusicFiles("MP3\\PIANO\\", base.string()).empty());
    EXPECT_TRUE(plat::ListMusicFiles("MP3/Guitar/notes.txt", base.string()).empty());
    fs::remove_all(base);
}
