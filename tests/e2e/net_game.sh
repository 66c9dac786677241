#!/usr/bin/env bash
# One network game between two real game processes through a real server, played to its end as
# users would: alice and bob log in through the real dialogs, alice offers bob a game from the
# players list (so alice plays White), bob accepts, and the game ends by the way given:
#   mate     bob mates in two (1. f3 e5 2. g4 Qh4#)
#   resign   after 1. e4 e5, bob resigns with Ctrl+R and OK
#   draw     both knights go out and back until a position stands for the third time
#   flag     alice plays "game in 1 minute" and never moves, bob keeps the default level:
#            White's flag falls
# Afterwards both clocks and the thinking blink stand still on both screens, the server holds the
# game with the result both sides agree on, each client keeps the server's rating as its own, and
# a new offer from the players list starts the next game, this time from bob.
# Usage: net_game.sh GAME SERVER WAY
game=$1 server=$2 way=$3
. "$(dirname "$0")/net_harness.sh"
scenario=net_game_$way

if [ "$way" = flag ]; then
    seed_setting 1 "Primary Time Control/Search Type" 1 Game
    seed_setting 1 "Primary Time Control/Minutes" 4 1
fi
start_server
start_client 1
start_client 2
login 1 alice alice-pw
login 2 bob bob-pw
offer_and_accept 1 2
shot 1 start
shot 2 start

case $way in
    mate)
        play 1 2 f2 f3 e7 e5 g2 g4
        expect_game_end
        move 2 d8 h4 1
        check_game_end 1 2 -2 2 mate the-mate
        ;;
    resign)
        play 1 2 e2 e4 e7 e5
        expect_game_end
        key 2 ctrl+r
        shot 2 give-up
        click 2 358 323 # OK in "Give up?"
        check_game_end 1 2 2 -2 resign the-resignation
        ;;
    draw)
        expect_game_end
        until_end=1 play 1 2 g1 f3 g8 f6 f3 g1 f6 g8 g1 f3 g8 f6 f3 g1 f6 g8 g1 f3 g8 f6 f3 g1 f6 g8
        check_game_end 1 2 0 0 draw the-draw
        ;;
    flag)
        expect_game_end
        # White's minute, and a little more for both sides to hear of it.
        wait_for 900 server_has_games "$games_before_end" ||
            fail "the server recorded no game when White's minute was over"
        check_game_end 1 2 -2 2 "resign|time" the-flag-fall
        ;;
    *)
        fail "no such way to end a game: $way"
        ;;
esac

# The players list offers the next game, now from the other side, and it starts.
offer_and_accept 2 1
move 2 e2 e4 1
shot 1 next-game
shot 2 next-game
finish "the game ends by $way on both screens and on the server, and the next offer starts a game"
