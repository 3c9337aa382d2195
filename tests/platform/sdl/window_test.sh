#!/usr/bin/env bash
# Plays the real game in a real window, with the mouse: from a first run into level 1, then a second start.
# Usage, on a display of its own: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
profile=$XDG_DATA_HOME/zenithwing/data5.dat
touch "$work/log"

fail() {
  echo "window test: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# Repeats a command until it succeeds, so that a slow machine only takes longer.
retry() {
  local what=$1 deadline=$((SECONDS + 90))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $what"
    sleep 0.2
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Zenith Wing$'); }

start_game() {
  "$build/zenithwing" >"$work/log" 2>&1 &
  game=$!
  retry "the window" find_window
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

expect_clean_exit() {
  retry "the game to end" has_ended
  wait "$game" || fail "the game ended with status $?"
  game=
  ! grep -E 'missing|invalid|failure|damaged' "$work/log" || fail "the log reports a fault"
}

# click X Y, in points from the lower left.
click() {
  xdotool mousemove --window "$window" $(($1 * WIDTH / 640)) $(((960 - $2) * HEIGHT / 960)) click 1 2>/dev/null || true
  sleep 0.3
}

photograph() { xwd -silent -id "$window" -out "$work/$1.xwd"; }

# Where the driver finds a widget after the given commands of a first run.
place_of() {
  local name=$1
  shift
  printf '%s\nwait 1.5\n' 'wait 1' 'tap 1 1' "$@" list | "$build/drive" --home "$(mktemp -d -p "$work")" |
    awk -F'\t' -v name="$name" '$1 == name { place = $2 " " $3 } END { print place }'
}

refuses_to_start() {
  local message=$1 output
  shift
  if output=$(timeout 60 "$@" 2>&1); then fail "started despite: $message"; fi
  [[ $output == *"$message"* && $output != *$'\n'* ]] || fail "expected one line about '$message', got: $output"
}

refuses_to_start "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$build/zenithwing"
cp "$build/zenithwing" "$work/"
refuses_to_start "no baked resources" "$work/zenithwing"

level_one=(500 198)
read -ra start <<<"$(place_of btn_start)"
read -ra attack <<<"$(place_of Button_2 'tap 1 1' 'tap btn_start' "tap ${level_one[*]}")"
read -ra quit <<<"$(place_of Button_1 back)"

# The tutorial lets through only the click that is due, so going round all three is safe.
follow_tutorial() {
  click "${start[@]}"
  click "${level_one[@]}"
  click "${attack[@]}"
  grep -q 'enterMainScene id=1 ' "$work/log"
}

cd /
start_game
sleep 1
photograph splash
retry "level 1" follow_tutorial
sleep 1
photograph battle
changed=$(cmp -l "$work/splash.xwd" "$work/battle.xwd" | wc -l || true)
((changed > WIDTH * HEIGHT)) || fail "the picture hardly changed"
rm "$profile"      # Only closing can bring it back.
kill -TERM "$game" # SDL takes this as it takes the window's close button.
expect_clean_exit
grep -q '"star"' "$profile" || fail "closing did not save the record of level 1"

quit_from_home() {
  click 1 1
  xdotool key Escape
  sleep 0.5
  click "${quit[@]}"
  has_ended
}

pieces() { grep -oE '[0-9a-f-]{36}' "$profile" | sort -u; }
saved=$(pieces)
SDL_AUDIODRIVER=none start_game
retry "the quit dialog" quit_from_home
expect_clean_exit
[[ $(grep -c 'no audio device' "$work/log") == 1 ]] || fail "expected one line about the missing audio device"
[[ -n $saved && $(pieces) == "$saved" ]] && grep -q '"star"' "$profile" || fail "the second start lost the profile"
echo "window test: passed"
