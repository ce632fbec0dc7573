#!/usr/bin/env bash
# Pictures of every window of the program (main window, editor windows, dialogs) on the
# screens it must fit: 1366x768 at scales 1 and 2 and 1920x1080 at scales 1, 1.5 and 2, in English
# and Chinese, light and dark, into FOLDER/SCREEN/LANGUAGE-THEME/WINDOW.png. Each run
# starts its own Xvfb with that screen size and QT_SCALE_FACTOR, on a private copy of the
# staging tree as at a first start. The program checks every window as it pictures it and
# this script fails when a control of any window is cut off, squeezed below the size it
# needs, shows its text clipped, or writes text (or frames a check box) too faint to read
# (the messages name it). The smallest of the screens is 1366x768 at scale 2: 683x384.
# The pictures are kept small: 256-colour PNGs. Only the ones the README shows are kept in
# the repository (docs/screens/.gitignore says which).
# Usage: scripts/screens.sh [--out=FOLDER] [SCREEN ...]
#   SCREEN like 1366x768@2; default: all five. FOLDER: default docs/screens.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=docs/screens
screens=()
for arg in "$@"; do
  case $arg in
    --out=*) out=${arg#--out=} ;;
    *) screens+=("$arg") ;;
  esac
done
[ ${#screens[@]} -gt 0 ] || screens=(1366x768@1 1366x768@2 1920x1080@1 1920x1080@1.5 1920x1080@2)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target trk5120-screenshot trk5120-pictures templates -j 2
failed=0
for screen in "${screens[@]}"; do
  size=${screen%@*}
  scale=${screen#*@}
  for language in english chinese; do
    for theme in light dark; do
      work=$(mktemp -d)
      cp -r "$build/stage" "$work/install"
      cp data/mysetup.ini "$work/install/language/mysetup.ini"
      dir="$out/$screen/$language-$theme"
      rm -rf "$dir"
      mkdir -p "$dir"
      args=("$work/install/V200" "--every=$dir" "--theme=$theme")
      [ "$language" = chinese ] && args+=(--chinese)
      if ! HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
          timeout 120 xvfb-run -a -s "-screen 0 ${size}x24" "$build/src/trk5120-screenshot" "${args[@]}" \
          2> >(grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints >&2); then
        echo "FAILED: $screen $language $theme" >&2
        failed=1
      fi
      rm -rf "$work"
      for picture in "$dir"/*.png; do
        [ -e "$picture" ] && convert "$picture" -colors 256 "PNG8:$picture"
      done
    done
  done
done
du -sh "$out"
exit $failed
