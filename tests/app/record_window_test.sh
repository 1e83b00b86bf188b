#!/usr/bin/env bash
# A session played in a window with real clicks (xdotool on Xvfb) and written
# with --record replays headless to the same scenes, flags and views, frame
# for frame. Usage: record_window_test.sh KELO
set -euo pipefail
kelo="$1"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "Skipped: $tool is not installed (scripts/deps installs it)."
    exit 77
  fi
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$kelo" --view 1 --seconds 9 --record "$work/session.txt" --trace --data-dir "$work/window-data" \
  >"$work/window.trace" 2>"$work/window.log" &
game=$!
window="$(timeout 20 xdotool search --sync --name "Clockmaker's House" | head -1 || true)"
if [ -z "$window" ]; then
  echo "The game's window did not open:"
  cat "$work/window.log"
  exit 1
fi
sleep 1.5

# The window's pixel of a canvas point (1080 x 1920, origin in the centre, y up).
eval "$(xdotool getwindowgeometry --shell "$window")"
pixel() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    printf "%d %d\n", w / 2 + x * s, h / 2 - y * s }'
}
move() { xdotool mousemove --window "$window" $(pixel "$1" "$2"); }

# On to view 2, view 19, the armchair, the torch in it (flags 1 and 78), the
# close-up closed, back to view 19; then the music window, whose volume
# slider is dragged from left to right.
for point in "480 0" "480 0" "-200 -280" "0 -60" "430 560" "0 -560" "-420 740"; do
  move $point
  xdotool click 1
  sleep 0.6
done
sleep 0.6
move -300 60
xdotool mousedown 1
for x in -200 -100 0 100 200; do
  move "$x" 60
  sleep 0.1
done
xdotool mouseup 1
wait "$game"

taps="$(grep -c ' tap ' "$work/session.txt" || true)"
slides="$(grep -c ' slide Canvas/BgmWindow/Slider ' "$work/session.txt" || true)"
if [ "$taps" != 7 ] || [ "$slides" -lt 2 ]; then
  echo "The recording holds $taps taps and $slides slides, not the 7 clicks and the drag:"
  cat "$work/session.txt"
  exit 1
fi
if ! grep -q 'flags +1 +78' "$work/window.trace"; then
  echo "The clicks in the window did not take the torch:"
  cat "$work/window.trace"
  exit 1
fi

# The last line of the recording gives the replay's length.
seconds="$(sed -n 's/^# ended at \([0-9.]*\) s:.*/\1/p' "$work/session.txt")"
"$kelo" --headless --view 1 --seconds "$seconds" --script "$work/session.txt" --trace \
  --data-dir "$work/headless-data" >"$work/headless.trace"

story() { grep -E '^t=[0-9.]+ (scene|flags|op|music volume|pos Canvas/Panel(Rooms|Items)) ' "$1"; }
if ! diff <(story "$work/window.trace") <(story "$work/headless.trace"); then
  echo "The replay differs from the window session (< window, > replay); the recording:"
  cat "$work/session.txt"
  exit 1
fi
echo "The window session of $taps clicks and $slides slides replays headless to the same $(story "$work/window.trace" | wc -l) lines."
