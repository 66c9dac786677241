/*
 * Writes small clips into a temporary directory and plays them through the clip player with a
 * made-up clock. A clip must be opened first; then NextFrame is given the time and answers with a
 * new frame, a wait or the end. Play drives that loop and gathers what the tests compare: number
 * of frames, brightness, sizes and the moment of the end. Damaged and foreign files go through the
 * same calls, where they must be refused or come to an end.
 */
#include "platform/audio/clip_player.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "media_writer.h"

namespace fs = std::filesystem;

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy driver lets clips with sound play on a machine without a sound device. It
        // has to be set before a player opens one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process number and the test's name keep tests that run side by side out of each
        // other's files, which TearDown removes with the directory.
        m_dir = fs::temp_directory_path() / ("korv-clip-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Clip(const std::string& name, const test_audio::ClipRecipe& recipe = {}) {
        const std::string path = (m_dir / name).string();
        std::string error;
        EXPECT_TRUE(test_audio::WriteAvi(path, recipe, &error)) << error;
        return path;
    }

    struct Run {
        int frames = 0;
        // Stays -1 when no End came within the ten seconds of clip time that Play allows.
        int lastMs = -1;  // time of the End answer
        std::vector<int> lumas;
        bool sizesRight = true;
    };
    // Asks for frames every stepMs until the end; a clip never needs more calls than this.
    static Run Play(plat::ClipPlayer& player, int stepMs, int width, int height) {
        Run run;
        for (int now = 0; now < 10000; now += stepMs) {
            // The clock starts at 1000 and not at zero, while the tests expect ends such as 500,
            // so a clip's time must count from the first call.
            const plat::ClipStep step = player.NextFrame(1000 + now);
            if (step.kind == plat::ClipStep::Kind::End) {
                run.lastMs = now;
                EXPECT_EQ(step.frame, nullptr);
                break;
            }
            EXPECT_NE(step.frame, nullptr);
            // An answer that only waits must carry a picture too, as checked above, but it is not
            // counted as a new frame.
            if (step.kind != plat::ClipStep::Kind::Frame) continue;
            ++run.frames;
            const plat::Surface& s = *step.frame;
            run.sizesRight = run.sizesRight && s.Width() == width && s.Height() == height;
            // The middle pixel stands for the whole frame. Its top byte must be fully opaque, and
            // its second lowest byte is taken as the brightness.
            const plat::Pixel p = s.At(s.Width() / 2, s.Height() / 2);
            EXPECT_EQ(p >> 24, 0xFFu);
            run.lumas.push_back(int((p >> 8) & 0xFF));
        }
        return run;
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(ClipPlayerTest, DecodesEveryFrameAtTheClipsRate) {
    const std::string path = Clip("rules.avi", {.width = 64, .height = 48, .frames = 5, .fps = 10});
    plat::ClipPlayer player;
    std::string error;
    ASSERT_TRUE(player.Open(path, &error)) << error;
    EXPECT_EQ(player.Width(), 64);
    EXPECT_EQ(player.Height(), 48);
    EXPECT_DOUBLE_EQ(player.FrameRate(), 10.0);
    EXPECT_FALSE(player.HasSound());
    // Asked twice per frame time: every frame comes once, the calls between wait.
    const Run run = Play(player, 50, 64, 48);
    // At 10 frames a second the five frames are due at 0, 100, 200, 300 and 400 ms. The calls at
    // 50, 150 and so on fall between them and must not add to the count.
    EXPECT_EQ(run.frames, 5);
    EXPECT_TRUE(run.sizesRight);
    EXPECT_EQ(run.lastMs, 500);  // the last frame, shown at 400 ms, has had its 100 ms
    // The test clip gets brighter from frame to frame, so a repeated or swapped frame breaks the
    // rising row.
    for (std::size_t i = 1; i < run.lumas.size(); ++i) EXPECT_GT(run.lumas[i], run.lumas[i - 1] + 20) << i;
    EXPECT_EQ(player.NextFrame(99999).kind, plat::ClipStep::Kind::End);
}

TEST_F(ClipPlayerTest, ASlowCallerSkipsFramesButNotTheEnd) {
    plat::ClipPlayer player;
    ASSERT_TRUE(player.Open(Clip("face.avi", {.frames = 8, .fps = 20})));
    // Eight frames at 20 a second last 400 ms. Calls come at 0, 130, 260 and 390 ms, so at most
    // four frames can be seen, and the call at 520 finds the end.
    const Run run = Play(player, 130, 64, 48);
    EXPECT_LT(run.frames, 8);
    EXPECT_GE(run.frames, 3);
    EXPECT_GE(run.lastMs, 400);
}

TEST_F(ClipPlayerTest, PlaysAClipWithItsSound) {
    plat::ClipPlayer player;
    std::string error;
    ASSERT_TRUE(
        player.Open(Clip("creds.avi", {.width = 32, .height = 32, .frames = 3, .withSound = true}), &error))
        << error;
    EXPECT_TRUE(player.HasSound());
    const Run run = Play(player, 100, 32, 32);
    EXPECT_EQ(run.frames, 3);
    // Three frames ending at 300 ms means the sound neither stretches nor shortens the picture's
    // timing.
    EXPECT_EQ(run.lastMs, 300);
    player.Close();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.NextFrame(0).kind, plat::ClipStep::Kind::End);
}

TEST_F(ClipPlayerTest, MissingOrBrokenFilesFailWithAReason) {
    const std::string good = Clip("good.avi", {.frames = 4});
    // The whole good clip is read in, so that its first 100 bytes can serve below as a file that
    // breaks off early.
    const auto bytes = [&] {
        std::ifstream in(good, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return (m_dir / name).string();
    };
    // Sound under a clip's file name: the player has to judge by the content, not by the
    // extension.
    const std::string mp3 = (m_dir / "song.avi").string();
    ASSERT_TRUE(test_audio::WriteMp3(mp3, 200));
    const std::string cases[] = {
        (m_dir / "absent.avi").string(),
        write("empty.avi", ""),
        write("text.avi", "this is not a clip at all\n"),
        write("head.avi", bytes.substr(0, 100)),
        mp3,
        m_dir.string(),
    };
    for (const auto& path : cases) {
        plat::ClipPlayer player;
        std::string error;
        EXPECT_FALSE(player.Open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(player.IsOpen());
        EXPECT_EQ(player.NextFrame(0).kind, plat::ClipStep::Kind::End);
    }
}

TEST_F(ClipPlayerTest, ATruncatedOrDamagedClipEndsCleanly) {
    const std::string good = Clip("good.avi", {.frames = 6});
    std::ifstream in(good, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string damaged = bytes;
    // Changes every seventh byte in the middle third and keeps the file's length. XOR with a value
    // other than zero alters each byte it touches.
    for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7)
        damaged[i] = char(0xA5 ^ damaged[i]);
    const std::string variants[] = {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() * 3 / 4),
                                    damaged};
    int opened = 0;
    for (std::size_t v = 0; v < std::size(variants); ++v) {
        const std::string path = (m_dir / ("cut" + std::to_string(v) + ".avi")).string();
        std::ofstream(path, std::ios::binary) << variants[v];
        plat::ClipPlayer player;
        if (!player.Open(path)) continue;  // refusing it is clean too
        ++opened;
        const Run run = Play(player, 100, 64, 48);
        EXPECT_LE(run.frames, 6) << v;
        // An lastMs of -1 would mean that the player kept answering without reaching an end.
        EXPECT_GE(run.lastMs, 0) << v;  // it came to an end
    }
    EXPECT_GE(opened, 1);  // a cut clip still shows what it holds
}
