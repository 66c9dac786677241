// The game's command line: the two standard questions are answered, anything
// else is refused, and nothing at all means play.
#include <gtest/gtest.h>

#include "app/game_command_line.h"

namespace {

using Action = GameCommandLine::Action;

TEST(GameCommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        const char* error;
    };
    const Case cases[] = {
        {{}, Action::Play, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        // The question wins over whatever else is on the line.
        {{"--bogus", "--help"}, Action::Help, ""},
        {{"--version", "extra"}, Action::Version, ""},
        {{"--bogus"}, Action::Refuse, "unknown option '--bogus'"},
        {{"-help"}, Action::Refuse, "unknown option '-help'"},
        {{"game.kvd"}, Action::Refuse, "unexpected argument 'game.kvd'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const GameCommandLine parsed = ParseGameCommandLine(c.args);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(GameCommandLine, VersionIsOneLineWithTheProgramsName) {
    const std::string text = GameVersionText();
    EXPECT_TRUE(text.starts_with("korvendal "));
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

}  // namespace
