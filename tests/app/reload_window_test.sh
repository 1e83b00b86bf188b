#!/usr/bin/env bash
# F5 in the window builds the scene again from the scene files as they are
# now, keeping the flags and the view: a hotspot moved in them takes a click
# at its new place. Usage: reload_window_test.sh KELO SCENES
set -euo pipefail
kelo="$1"
source "$(dirname "$0")/../support/window_session.sh"
cp -r "$2" "$work/scenes"

"$kelo" --scenes "$work/scenes" --view 19 --flags 1,78 --seconds 5 --trace --data-dir "$work/data" \
  >"$work/window.trace" 2>"$work/window.log" &
game=$!
find_window "$work/window.log"
sleep 1

# The armchair of view 19 (x -390 to -10) moves 50 to the right: the point
# (20, -280) is on it only after the reload.
python3 - "$work/scenes/prefabs/RoomViews.json" <<'PY'
import json, sys
room = json.load(open(sys.argv[1]))
for view in room["objects"][0]["children"]:
    for spot in view.get("children", []):
        if view["name"] == "View019" and spot["name"] == "armchair":
            spot["position"][0] = -150
json.dump(room, open(sys.argv[1], "w"))
PY
xdotool key --window "$window" F5
sleep 0.5
click 20 -280
wait "$game"

fail() {
  echo "$1"
  cat "$work/window.trace" "$work/window.log"
  exit 1
}
[ "$(grep -c ' scene keloroom1$' "$work/window.trace")" = 2 ] || fail "F5 did not load the room again:"
grep -q ' op Canvas/Room/MovesKelo.Idou23kelo$' "$work/window.trace" ||
  fail "The click did not reach the armchair at its new place on view 19:"
! grep -E ' flags .*-(1|78|147|148)( |$)' "$work/window.trace" || fail "The reload cleared flags:"
echo "F5 moved the armchair's hotspot and kept view 19 and the flags."
