#!/usr/bin/env bash
# Uses the channel grid by keyboard alone in the real program under Xvfb (xdotool), in English
# and in Chinese, and keeps pictures of its right-click menu and of the print preview:
# docs/grid-menu-LANG.png and docs/grid-preview-LANG.png. Keys: three frequencies typed straight
# into rows 1-3, Ctrl+Home, Shift+Down twice, the Menu key; then Escape, Alt+F, P.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake --build "$build" --target trk5120 templates -j 2
for run in "en en_US.UTF-8" "zh zh_CN.UTF-8"; do
  set -- $run
  tag=$1
  work=$(mktemp -d)
  cp -r "$build/stage" "$work/install"
  cp data/mysetup.ini "$work/install/language/mysetup.ini"
  HOME=$work XDG_CONFIG_HOME=$work/config LANG=$2 LANGUAGE=$2 xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
    '$work/install/V200/trk5120' & pid=\$!
    sleep 4
    xdotool windowfocus --sync \$(xdotool search --onlyvisible --class trk5120 | head -1)
    sleep 0.5
    xdotool key 2 8 period 1 5 Return 2 8 period 2 5 Return 2 8 period 3 5 Return
    xdotool key ctrl+Home shift+Down shift+Down
    sleep 0.5
    xdotool key Menu
    sleep 1
    import -window root -crop 972x708+0+0 +repage '$PWD/docs/grid-menu-$tag.png'
    xdotool key Escape
    sleep 0.5
    xdotool key alt+f
    sleep 1
    xdotool key p
    sleep 4
    import -window root -crop 972x708+0+0 +repage '$PWD/docs/grid-preview-$tag.png'
    xdotool key Escape
    kill \$pid"
  rm -rf "$work"
done
echo "wrote docs/grid-menu-en.png, docs/grid-menu-zh.png, docs/grid-preview-en.png, docs/grid-preview-zh.png"
