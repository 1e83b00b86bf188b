#!/usr/bin/env bash
# A session played in a window with real clicks (xdotool on Xvfb) and written
# with --record replays headless to the same scenes, flags and views, frame
# for frame. Usage: record_window_test.sh KELO
set -euo pipefail
kelo="$1"
source "$(dirname "$0")/../support/window_session.sh"

"$kelo" --view 1 --seconds 9 --record "$work/session.txt" --trace --data-dir "$work/window-data" \
  >"$work/window.trace" 2>"$work/window.log" &
game=$!
find_window "$work/window.log"
sleep 1.5

# On to view 2, view 19, the armchair, the torch in it (flags 1 and 78), the
# close-up closed, back to view 19; then the music window, whose volume
# slider is dragged from left to right.
for point in "480 0" "480 0" "-200 -280" "0 -60" "430 560" "0 -560" "-420 740"; do
  click $point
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
