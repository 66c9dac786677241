/*
 * Sorts the arguments into play, help, version or refusal, and supplies the texts to print. It
 * prints nothing and does not exit; the caller acts on the result.
 */
#include "app/game_command_line.h"

#ifndef KORV_VERSION
#error "the build gives the version as KORV_VERSION"
#endif

// The list must not include the program's own name, since an argument that is neither help nor
// version leads to refusal.
GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args) {
    GameCommandLine out;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out.action = GameCommandLine::Action::Help;
            return out;
        }
        if (arg == "--version") {
            out.action = GameCommandLine::Action::Version;
            return out;
        }
    }
    // Reached only when the whole list holds no help or version request, so "foo --help" still
    // gives help. Just the first argument is named in the error.
    if (!args.empty()) {
        out.action = GameCommandLine::Action::Refuse;
        out.error = (args[0].starts_with("-") ? "unknown option '" : "unexpected argument '") + args[0] + "'";
    }
    return out;
}

std::string GameUsageText() {
    return "usage: korvendal [--help] [--version]\n"
           "\n"
           "Korvendal, a chess game. It opens one window that covers the screen; the game's\n"
           "800x600 picture is scaled to fit it.\n"
           "\n"
           "Environment:\n"
           "  KORVENDAL_DESKTOP=WxH   open a plain window of W by H pixels instead of covering the screen\n"
           "  KORVENDAL_SCALE=MODE    how the picture fills the window: auto (the default: whole\n"
           "                          factors on large screens, a smooth fit otherwise), fit (always\n"
           "                          a smooth fit), or a whole factor N (1: pixel for pixel)\n"
           "  SDL_AUDIODRIVER=NAME    the sound output SDL uses (dummy: none)\n";
}

std::string GameVersionText() {
    return std::string("korvendal ") + KORV_VERSION + "\n";
}
