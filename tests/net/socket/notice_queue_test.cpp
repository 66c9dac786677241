// Notices come one at a time: what is asked for while a box is open waits for it, and the same
// notice is never stacked.
#include "net/notice_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    // What arrives while each notice's box is open (by the notice's text), posted from inside it.
    std::map<std::string, std::vector<std::string>> whileOpen;
    std::vector<std::string> shown;
};

TEST(NoticeQueue, OneBoxAtATimeAndNeverTheSameTwice) {
    const Case cases[] = {
        {"a burst of one notice shows once",
         {{"Server test", {"Server test", "Server test", "Server test"}}},
         {"Server test"}},
        {"another notice waits for the open one",
         {{"Server test", {"Server respond"}}},
         {"Server test", "Server respond"}},
        {"a waiting notice is not queued twice",
         {{"Server test", {"Server respond", "Server respond"}}},
         {"Server test", "Server respond"}},
        {"what arrives in the waiting one's box waits in turn",
         {{"Server test", {"Server respond"}}, {"Server respond", {"Server test", "Server respond"}}},
         {"Server test", "Server respond", "Server test"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoticeQueue queue;
        std::vector<std::string> shown;
        std::map<std::string, int> opened;
        int depth = 0, deepest = 0;
        NoticeQueue::Show show = [&](const std::string& text) {
            deepest = std::max(deepest, ++depth);
            shown.push_back(text);
            // Only the first box of each text receives its burst, as a box's loop would.
            if (opened[text]++ == 0)
                if (const auto it = c.whileOpen.find(text); it != c.whileOpen.end())
                    for (const std::string& next : it->second) queue.Post(next, show);
            --depth;
        };
        queue.Post("Server test", show);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(deepest, 1);
        // Once every box is closed the same notice shows again.
        shown.clear();
        queue.Post("Server test", [&](const std::string& text) { shown.push_back(text); });
        EXPECT_EQ(shown, std::vector<std::string>{"Server test"});
    }
}

}  // namespace
