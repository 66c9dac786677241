#include "app/game/redo_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// One word per step: a name adds it, "<" steps back, ">" steps forward, "clear" empties the log.
// Each step's result is written as 1 or 0 for the steps that report one.
std::string Play(RedoLog<std::string>& log, const std::string& script) {
    std::istringstream in(script);
    std::string results;
    for (std::string step; in >> step;) {
        if (step == "<")
            results += log.StepBack() ? '1' : '0';
        else if (step == ">")
            results += log.StepForward() ? '1' : '0';
        else if (step == "clear")
            log.Clear();
        else
            log.Add(step);
    }
    return results;
}

std::string Entries(const RedoLog<std::string>& log) {
    std::string out;
    for (int i = 0; i < log.GetTotal(); ++i) out += (i ? " " : "") + *log.GetEntry(i);
    return out;
}

TEST(RedoLogTable, CursorAndTail) {
    struct Case {
        const char* script;
        const char* results;
        const char* entries;
        int cursor;
        const char* last;  // "" when there is no last entry
    };
    const Case cases[] = {
        {"e4 e5 Nf3 < < d5", "11", "e4 d5", 2, "d5"},  // a new move drops the taken-back ones
        {"<", "0", "", 0, ""},                         // nothing to take back
        {"e4 >", "0", "e4", 1, "e4"},                  // nothing to replay
        {"e4 e5 < >", "11", "e4 e5", 2, "e5"},         // the tail is replayed in order
        {"e4 e5 < <", "11", "e4 e5", 0, ""},           // taken back, still listed
        {"e4 e5 < < > > >", "11110", "e4 e5", 2, "e5"},
        {"e4 e5 Nf3 clear", "", "", 0, ""},
        {"e4 e5 < clear d4 >", "10", "d4", 1, "d4"},
    };
    for (const Case& c : cases) {
        RedoLog<std::string> log;
        EXPECT_EQ(Play(log, c.script), c.results) << c.script;
        EXPECT_EQ(Entries(log), c.entries) << c.script;
        EXPECT_EQ(log.GetCursor(), c.cursor) << c.script;
        const std::string* last = log.GetLastEntry();
        EXPECT_EQ(last ? *last : "", c.last) << c.script;
    }
}

TEST(RedoLogTable, EntriesOutsideTheLogAreNone) {
    RedoLog<std::string> log;
    Play(log, "e4 e5");
    EXPECT_EQ(log.GetEntry(-1), nullptr);
    EXPECT_EQ(log.GetEntry(2), nullptr);
    ASSERT_NE(log.GetEntry(1), nullptr);
    EXPECT_EQ(*log.GetEntry(1), "e5");
}

}  // namespace
