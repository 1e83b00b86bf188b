# Sourced by the window tests: a display of their own on Xvfb, the game's
# window found there, and clicks at canvas points through xdotool. Skips the
# test (status 77) where Xvfb or xdotool is missing. Sets `work`, a folder
# removed at exit.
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

# Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Waits for the game's window; LOG is shown if it does not open.
find_window() {
  window="$(timeout 20 xdotool search --sync --name "Clockmaker's House" | head -1 || true)"
  if [ -z "$window" ]; then
    echo "The game's window did not open:"
    cat "$1"
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Puts the pointer on a canvas point (1080 x 1920, origin in the centre, y up).
move() {
  xdotool mousemove --window "$window" $(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    printf "%d %d\n", w / 2 + x * s, h / 2 - y * s }')
}

click() {
  move "$1" "$2"
  xdotool click 1
}
