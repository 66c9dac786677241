// Where the fading message box goes when a window beside the game covers its place.
#include "app/message_place.h"

#include <gtest/gtest.h>

namespace {

// The shipped face at (112, 84) on a 1024 x 768 desktop, the box's own place over the board
// and the chat window's place over the perspective board.
const plat::Rect kFace{112, 84, 912, 684};
const plat::Rect kBox = plat::Rect::FromSize(112 + 236, 84 + 178, 361, 33);
const plat::Rect kChat = plat::Rect::FromSize(112 + 148, 84 + 11, 512, 194);

TEST(MessageBoxPlace, MovesOffWhatCoversItToTheNearestClearPlace) {
    const struct {
        const char* name;
        std::vector<plat::Rect> covers;
        int shift;
    } cases[] = {
        {"nothing open", {}, 0},
        {"a window elsewhere", {plat::Rect::FromSize(112, 500, 100, 100)}, 0},
        {"the chat window: just below it", {kChat}, kChat.bottom + 4 - kBox.top},
        {"a window over its lower half: just above it",
         {plat::Rect::FromSize(300, 280, 400, 300)},
         280 - 4 - kBox.bottom},
        {"a window as large as the face: no clear place, it stays", {kFace}, 0},
        {"below the chat window is taken too: above it would leave the face, so further down",
         {kChat, plat::Rect::FromSize(112, kChat.bottom, 800, 40)},
         kChat.bottom + 40 + 4 - kBox.top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageBoxShift(kBox, c.covers, kFace), c.shift);
    }
}

}  // namespace
