#!/usr/bin/env bash
# Takes pictures of the real main window, the channel window, the roger-beep window, the
# backups window, the channel plan and merge windows and the write confirmation for the
# documentation (docs/*.png): the program is started offscreen on a private copy of the staging
# tree, as at a first run in English, with a few backups of reads made by trk5120-cli, and
# grabbed once shown. LANGUAGE_OPTION=--chinese (or --language=de, ...) takes the same pictures in
# that language into $OUT_DIR
# (default docs).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target trk5120-screenshot trk5120-pictures templates trk5120-cli -j 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/stage" "$work/install"
cp data/mysetup.ini "$work/install/language/mysetup.ini"
# The chosen port COM1 is a USB adapter, the one the reads below came through.
printf '[ports]\nCOM1=/dev/ttyUSB0\n' >>"$work/install/language/mysetup.ini"
out=$(realpath -m "${OUT_DIR:-docs}")
mkdir -p "$out"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Three reads of a radio that holds the new-document template: two alike, the newest with
# channel 1 of HF group A on another frequency and two more channels there.
cli="$work/install/V200/trk5120-cli"
backups=$XDG_DATA_HOME/TRK5120/backups
mkdir -p "$backups"
cp "$work/install/V200/Init/1_MH5120_New.dat" "$work/radio.dat"
cp "$work/install/V200/Init/1_MH5120_New.fre" "$work/radio.fre"
"$cli" export "$work/radio.dat" "$work/radio.csv"
{
  head -n 1 "$work/radio.csv"
  grep '^HF,A,' "$work/radio.csv" | sed 's/^HF,A,1,28.0150,/HF,A,1,28.0350,/'
  grep '^HF,A,1,' "$work/radio.csv" | sed 's/^HF,A,1,28.0150,/HF,A,5,28.1230,/'
  grep '^HF,A,1,' "$work/radio.csv" | sed 's/^HF,A,1,28.0150,/HF,A,6,28.2450,/'
} >"$work/more.csv"
"$cli" import "$work/more.csv" "$work/radio.dat" "$work/more.dat"
"$cli" encode "$work/radio.dat" "$backups/20261128-091512_MH5120_V200.img"
"$cli" encode "$work/radio.dat" "$backups/20261205-163040_MH5120_V200.img"
"$cli" encode "$work/more.dat" "$backups/20261212-143005_MH5120_V200.img"
for read in 20261128-091512 20261205-163040 20261212-143005; do
  printf 'device=/dev/ttyUSB0\n' >"$backups/${read}_MH5120_V200.port"
done

"$build/src/trk5120-screenshot" "$work/install/V200" "$out/main-window.png" ${LANGUAGE_OPTION:-} \
  "frmCommChInfo=$out/channel-window.png" "FrmToneTips=$out/roger-beep-window.png" \
  "FrmBackups=$out/backups-window.png" "WriteConfirm=$out/write-preview.png" \
  "FrmLoadPlan=$out/plan-load.png" "FrmMergeChannels=$out/merge-channels.png" \
  "FrmImportForeign=$out/foreign-import.png"
echo "wrote main-window.png, channel-window.png, roger-beep-window.png, backups-window.png, write-preview.png," \
  "plan-load.png, merge-channels.png and foreign-import.png in $out"
