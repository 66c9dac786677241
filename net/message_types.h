#pragma once
// The message types of network play. "C" is this program, "S" the game server.
// Values 11 and 12 (S to C) belong to a partner-finding service nothing uses;
// they have no name, and every receiver ignores them like any unknown type.

#include <string_view>

enum NetMessageType : int {
    MSG_LOGIN = 0,           // C->S own name / "" / password text; S->C the players list
    MSG_MOVE = 1,            // mover / opponent / the 17-byte move record
    MSG_WRONG_NAME = 2,      // S->C: the name is not acceptable
    MSG_OFFER = 3,           // offerer / offered player / none
    MSG_ACCEPT = 4,          // accepting player / offerer / none
    MSG_DECLINE = 5,         // decliner / offerer; the offerer's acknowledgement goes to ""
    MSG_WITHDRAW = 6,        // offerer / offered player; the acknowledgement goes to ""
    MSG_SERVER_TEST = 7,     // S->C: shown as "Server test" whatever is bound
    MSG_SERVER_RESPOND = 8,  // S->C
    MSG_WAITING = 9,         // C->S own name / "" / none
    MSG_RANDOM = 10,         // C->S own name / "" / none
    MSG_RESIGN = 13,         // resigning player / opponent / none
    MSG_CHAT = 14,           // sender / "" for everyone or a name / text
    MSG_REMIND = 15,         // sender / opponent / none
    MSG_RATING = 16,         // C->S own name / "" / the 5-byte rating change
    MSG_LOGIN_REFUSED = 17,  // S->C: the password does not match
    MSG_INFO = 18,           // request "TOP20", "STATISTIC" or "NEWS"; the answer is a text page
};

// One past the highest type in use.
inline constexpr int kNetMessageTypeEnd = 19;

// The message kind byte: every message this program builds carries it; receivers ignore it.
inline constexpr unsigned char kNetMessageKind = 255;

// The default port of the game server.
inline constexpr unsigned short kNetServerPort = 1301;

// The name of a type for logs: "MSG_LOGIN", ..., or "" for one without a name.
constexpr std::string_view NetMessageTypeName(int type) {
    switch (type) {
        case MSG_LOGIN:
            return "MSG_LOGIN";
        case MSG_MOVE:
            return "MSG_MOVE";
        case MSG_WRONG_NAME:
            return "MSG_WRONG_NAME";
        case MSG_OFFER:
            return "MSG_OFFER";
        case MSG_ACCEPT:
            return "MSG_ACCEPT";
        case MSG_DECLINE:
            return "MSG_DECLINE";
        case MSG_WITHDRAW:
            return "MSG_WITHDRAW";
        case MSG_SERVER_TEST:
            return "MSG_SERVER_TEST";
        case MSG_SERVER_RESPOND:
            return "MSG_SERVER_RESPOND";
        case MSG_WAITING:
            return "MSG_WAITING";
        case MSG_RANDOM:
            return "MSG_RANDOM";
        case MSG_RESIGN:
            return "MSG_RESIGN";
        case MSG_CHAT:
            return "MSG_CHAT";
        case MSG_REMIND:
            return "MSG_REMIND";
        case MSG_RATING:
            return "MSG_RATING";
        case MSG_LOGIN_REFUSED:
            return "MSG_LOGIN_REFUSED";
        case MSG_INFO:
            return "MSG_INFO";
        default:
            return "";
    }
}
