#!/usr/bin/env bash
# Pictures of every window of the program (main window, editor windows, dialogs) on the
# screens it must fit: 1366x768 at scales 1 and 2 and 1920x1080 at scales 1, 1.5 and 2, in English
# and Chinese (or the languages asked for), light and dark (or the themes asked for), into
# FOLDER/SCREEN/LANGUAGE-THEME/WINDOW.png. Each run
# starts its own Xvfb with that screen size and QT_SCALE_FACTOR, on a private copy of the
# staging tree as at a first start. The program checks every window as it pictures it and
# this script fails when a control of any window is cut off, squeezed below the size it
# needs, shows its text clipped, or writes text (or frames a check box) too faint to read
# (the messages name it). The smallest of the screens is 1366x768 at scale 2: 683x384.
# The pictures are kept small: 256-colour PNGs. Only the ones the README shows are kept in
# the repository (docs/screens/.gitignore says which).
# Usage: scripts/screens.sh [--out=FOLDER] [--languages=LIST] [--themes=LIST] [SCREEN ...]
#   SCREEN like 1366x768@2; default: all five. FOLDER: default docs/screens.
#   LIST: comma-separated; languages of english chinese german french italian polish russian
#   spanish (default english,chinese), themes of light dark (default both).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=docs/screens
screens=()
languages=(english chinese)
themes=(light dark)
for arg in "$@"; do
  case $arg in
    --out=*) out=${arg#--out=} ;;
    --languages=*) IFS=, read -r -a languages <<<"${arg#--languages=}" ;;
    --themes=*) IFS=, read -r -a themes <<<"${arg#--themes=}" ;;
    *) screens+=("$arg") ;;
  esac
done
[ ${#screens[@]} -gt 0 ] || screens=(1366x768@1 1366x768@2 1920x1080@1 1920x1080@1.5 1920x1080@2)
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The locale each language is started in: a system of that language, the language chosen.
locale_of() {
  case $1 in
    english) echo en_US ;; chinese) echo zh_CN ;; german) echo de_DE ;; french) echo fr_FR ;;
    italian) echo it_IT ;; polish) echo pl_PL ;; russian) echo ru_RU ;; spanish) echo es_ES ;;
    *) echo "unknown language $1" >&2; return 1 ;;
  esac
}
for language in "${languages[@]}"; do locale_of "$language" >/dev/null; done
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target trk5120-screenshot trk5120-pictures templates -j 2
failed=0
for screen in "${screens[@]}"; do
  size=${screen%@*}
  scale=${screen#*@}
  for language in "${languages[@]}"; do
    for theme in "${themes[@]}"; do
      work=$(mktemp -d)
      cp -r "$build/stage" "$work/install"
      cp data/mysetup.ini "$work/install/language/mysetup.ini"
      dir="$out/$screen/$language-$theme"
      rm -rf "$dir"
      mkdir -p "$dir"
      args=("$work/install/V200" "--every=$dir" "--theme=$theme" "--language=$(locale_of "$language")")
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
