#pragma once
// The lobby's records of one connection and of one game, shared by the
// lobby's source files and nothing else.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/wire_message.h"
#include "server/lobby.h"
#include "server/wire_messages.h"

namespace server {

struct Lobby::Session {
    // Where the connection's log-in stands until it is logged in.
    enum class LogIn {
        kNone,      // nothing whole has arrived yet
        kHeld,      // an attempt waits out its delay
        kChecking,  // an attempt's password is being hashed or checked
        kAnswered,  // an attempt was refused; another may come
    };

    SessionId id = 0;
    std::string address;
    std::string name;  // set once logged in
    bool loggedIn = false;
    Clock::time_point connected{};
    LogIn logIn = LogIn::kNone;
    // The attempt being held or checked.
    std::string attemptName;
    std::string attemptPassword;
    Clock::time_point heldUntil{};
    bool creating = false;  // the check is the hash of a new account
    int refusals = 0;
    int violations = 0;
    int rating = 0;                 // as the players list shows it
    std::uint64_t listVersion = 0;  // the version of the last players list sent here
};

struct Lobby::Game {
    std::string white;  // the offerer
    std::string black;
    GameJudge judge;
    // The result each side's client has reported for the game, if any.
    std::optional<int> whiteReport;
    std::optional<int> blackReport;
};

}  // namespace server
