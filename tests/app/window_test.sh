#!/usr/bin/env bash
# The real game in a real window: it opens, takes a click, is minimised and restored, is resized, and quits cleanly
# when the desktop asks it to (SIGTERM is the desktop's close request), with nothing recorded as an error.
#   window_test.sh GAME FOLDER
set -uo pipefail
game=$1
folder=$2
if [[ -z "${GAME_WINDOW_DISPLAY:-}" ]]; then
    command -v xvfb-run >/dev/null || { echo "skipped: no xvfb-run"; exit 77; }
    exec env GAME_WINDOW_DISPLAY=xvfb xvfb-run -a -s "-screen 0 1280x1440x24" "$0" "$@"
fi
command -v xdotool >/dev/null || { echo "skipped: no xdotool"; exit 77; }

save="$folder/window-save"
log="$folder/window-game.log"
rm -rf "$save" "$log"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --save "$save" --developer --seed 3 >"$log" 2>&1 &
pid=$!
fail() {
    echo "FAILED: $*"
    echo "--- the game said:"
    cat "$log"
    kill -9 "$pid" 2>/dev/null
    exit 1
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the game ended $1"; }

window=$(timeout 20 xdotool search --sync --name '^Vantrope$' | head -1)
[[ -n "$window" ]] || fail "no window named Vantrope"
sleep 0.5
xdotool mousemove --window "$window" 200 300 click 1
sleep 0.3
alive "after a click"
xdotool windowminimize --sync "$window"
sleep 0.3
xdotool windowmap --sync "$window"
sleep 0.3
alive "after going to the background and back"
xdotool windowsize --sync "$window" 500 700
sleep 0.5
alive "after a resize"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, size, "x"); print size[1], size[2] }')
[[ "$width" == 500 && "$height" == 700 ]] || fail "the window is ${width}x${height} after resizing to 500x700"
kill -TERM "$pid"
wait "$pid"
code=$?
[[ $code == 0 ]] || fail "the game exited with $code"
if grep -q '^error: ' "$log"; then fail "the game recorded errors"; fi
[[ -f "$save/preferences.db" ]] || fail "the game left no save"
echo "passed: window opened, clicked, minimised and restored, resized to ${width}x${height}, quit with 0"
