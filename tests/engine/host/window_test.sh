#!/usr/bin/env bash
# Drives the window program with real X events: waits for its window, clicks its pad, resizes the window and
# clicks through the letterbox, then presses Escape and expects a clean exit. Runs itself under xvfb-run when it
# can; exits 77 (skipped) when there is no display to use.
#   window_test.sh PROGRAM OUTPUT_FOLDER
set -uo pipefail
program=$1
folder=$2

if [[ -z "${WINDOW_TEST_DISPLAY:-}" ]]; then
    if command -v xvfb-run >/dev/null; then
        exec env WINDOW_TEST_DISPLAY=xvfb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    elif [[ -n "${DISPLAY:-}" ]]; then
        exec env WINDOW_TEST_DISPLAY=own "$0" "$@"
    fi
    echo "skipped: no display and no xvfb-run"
    exit 77
fi
command -v xdotool >/dev/null || { echo "skipped: no xdotool"; exit 77; }

log="$folder/window.log"
shot="$folder/window.png"
rm -f "$log" "$shot"
# The display's own libraries (the GL driver, D-Bus) hold allocations until the process ends; the leak check of a
# sanitizer build is left to the tests that run without a display.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" --window --shot "$shot" >"$log" 2>&1 &
pid=$!

fail() {
    echo "FAILED: $*"
    echo "--- the program said:"
    cat "$log"
    kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to five seconds for a line of the program's output.
await() {
    for _ in $(seq 50); do
        grep -qF -- "$1" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
        sleep 0.1
    done
    fail "no \"$1\" within five seconds"
}

clicks() { grep -c '^click' "$log"; }

window=$(timeout 20 xdotool search --sync --name '^Vantrope$' | head -1)
[[ -n "$window" ]] || fail "no window named Vantrope"
await "shot $shot"
xdotool windowfocus --sync "$window" 2>/dev/null || true

# The pad lies in the middle of the game screen, which fills the portrait window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
await "click "

# A landscape window letterboxes the screen; the middle still hits the pad, the bar beside it hits nothing.
xdotool windowsize --sync "$window" 600 400
await "screen at 187,0 size 225x400"
xdotool mousemove --window "$window" 40 200 click 1
xdotool mousemove --window "$window" 300 200 click 1
await "click 362 640"
[[ $(clicks) == 2 ]] || fail "a click in the bar reached the game"

xdotool key Escape
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Escape did not end the program"
wait "$pid"
status=$?
[[ $status == 0 ]] || fail "the program exited with $status"
cat "$log"
echo "passed"
