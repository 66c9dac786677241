#!/usr/bin/env bash
# The chat window's page buttons in the real program, through a real server: clicks at the
# buttons' places (which lie over the main window's caption strip) ask the server for the Top 20,
# the statistics and the news, and the text area shows each answer; Enter sends a chat line that
# both players see on the Chat page; Рейтинг and "1" switch on.
# Usage: net_chat_pages.sh GAME SERVER
game=$1 server=$2
. "$(dirname "$0")/net_harness.sh"

printf 'Server news, first line\r\nSecond line of news\r\n' >"$work/server/news.txt"
start_server
start_client 1
start_client 2
login 1 alice alice-pw
login 2 bob bob-pw

readonly FIELD="161 35 299 135"  # the text area
readonly SORT_BUTTONS="490 16 140 16" ONE_BUTTON="632 16 16 16"
blank=$(area 1 $FIELD)
shown=$blank
# Clicks a page button at a place and waits for the text area to show something new.
page() {
    local x=$1 y=$2 label=$3 before=$shown
    click 1 "$x" "$y" 0.2
    wait_for 150 eval '[ "$(area 1 $FIELD)" != "$blank" ] && [ "$(area 1 $FIELD)" != "$before" ]' ||
        fail "the $label button at ($x, $y) shows no answer"
    sleep 0.3
    shown=$(area 1 $FIELD)
    shot 1 "$label"
}
page 185 20 top20
page 262 24 statistics
page 345 24 news

# A chat line goes to everyone and brings the Chat page back.
bob_before=$(area 2 $FIELD)
click 1 300 185 0.2
type_text 1 "hello from alice"
key 1 Return
wait_change 1 $FIELD "$shown" "the chat line does not show"
wait_change 2 $FIELD "$bob_before" "bob does not see alice's chat line"
shot 1 chat
shot 2 chat

# Рейтинг takes over from Имя, and "1" switches on.
sort_before=$(area 1 $SORT_BUTTONS)
click 1 590 24
wait_change 1 $SORT_BUTTONS "$sort_before" "Рейтинг does not switch on"
one_before=$(area 1 $ONE_BUTTON)
click 1 641 24
wait_change 1 $ONE_BUTTON "$one_before" "\"1\" does not switch on"
shot 1 rating-and-one

finish "the page buttons ask the server and show its answers; the chat line reaches both players"
