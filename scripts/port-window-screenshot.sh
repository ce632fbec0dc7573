#!/usr/bin/env bash
# Takes docs/port-window.png (and docs/port-window-zh.png with --chinese): the real program under
# Xvfb on a private copy of the staging tree, driven by keyboard alone. The radio simulator's
# pseudo-terminal is added by its typed path, an unplugged adapter is listed as absent, and the
# drop-down is opened before the picture is taken.
# Needs xvfb, xauth, xdotool and imagemagick; run it as: xvfb-run -a -s "-screen 0 1280x800x24" bash $0
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
chinese=0
[ "${1:-}" = "--chinese" ] && chinese=1
out=$PWD/docs/port-window.png
[ $chinese = 1 ] && out=$PWD/docs/port-window-zh.png
work=$(mktemp -d)
sim=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$build/stage" "$work/install"
# An adapter that was seen once and is unplugged now keeps its number; the machine's first serial
# port has a higher one, so the typed device takes COM2, heads the list and the list opens downwards.
printf '[language]\nIsFirstRun=0\ncomPort=1\nCurrentLanguage=%s\nHandshaking=0\nStopBit=1\n[ports]\nCOM1=/dev/ttyUSB7\nCOM5=/dev/ttyS0\n' \
  $((chinese + 1)) > "$work/install/language/mysetup.ini"
export HOME=$work XDG_CONFIG_HOME=$work/config
"$work/install/V200/trk5120-radio-sim" > "$work/sim.out" &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
pty=$(head -1 "$work/sim.out")
"$work/install/V200/trk5120" &
app=$!
for _ in $(seq 100); do xdotool search --name "MH5120" >/dev/null 2>&1 && break; sleep 0.1; done
main=$(xdotool search --name "MH5120" | head -1)
xdotool windowfocus --sync "$main"
sleep 1
xdotool key alt+s c            # Setup > Communication Port
sleep 1
xdotool key alt+d              # the device path field
xdotool type --delay 20 "$pty"
xdotool key Return             # Add device: the pseudo-terminal gets its number and is chosen
sleep 1
xdotool key alt+Down           # open the list
sleep 1
dialog=$(xdotool search --name "$([ $chinese = 1 ] && echo '通信端口' || echo 'Communication Port')" | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "wrote $out ($pty added)"
