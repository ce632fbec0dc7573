#!/usr/bin/env bash
# Long random editing sessions in the editor windows (the channel window, Optional Features,
# DTMF and roger beep), as the test suite runs them but longer and on fresh seeds. Each action
# is checked against the rules; a failing session is shrunk to its shortest failing list of
# actions and written to build/soak-failures/session-WINDOW-SEED.txt.
#
# usage: scripts/soak.sh [N]                  N actions per window (default 20000), one round
#        scripts/soak.sh [N] --minutes M      rounds of N actions per window on new seeds for M
#                                             minutes per window
#        scripts/soak.sh [N] --window NAME    only channels, option-features, dtmf or roger-beep
#        scripts/soak.sh --replay FILE        replays a failing run's file and shows what fails
# The first seed comes from TRK_SOAK_SEED or the clock; every round reports its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

actions=20000
minutes=0
replay=
only=
while [[ $# -gt 0 ]]; do
  case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --replay) replay=$(realpath "$2"); shift 2 ;;
    --window) only=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    [0-9]*) actions=$1; shift ;;
    *) echo "soak.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build build -j "$(nproc)" --target tst_ChannelSessions tst_FeatureSessions >/dev/null

export QT_QPA_PLATFORM=offscreen TRK_STAGE=$PWD/build/stage TRK_SOURCE=$PWD
export TRK_SOAK_FAILURES=$PWD/build/soak-failures
mkdir -p "$TRK_SOAK_FAILURES"

# window name, test program, test function
windows=(
  "channels build/tests/editors/channels/tst_ChannelSessions channelWindow"
  "option-features build/tests/editors/features/tst_FeatureSessions optionFeaturesWindow"
  "dtmf build/tests/editors/features/tst_FeatureSessions dtmfWindow"
  "roger-beep build/tests/editors/features/tst_FeatureSessions rogerBeepWindow"
)

run() { # program function: the test function's own report, without the platform's notes
  "$1" "$2" -maxwarnings 0 2>&1 | grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR' || true
}

if [[ -n $replay ]]; then
  window=$(awk '$1 == "window" { print $2; exit }' "$replay")
  for entry in "${windows[@]}"; do
    read -r name program function <<<"$entry"
    [[ $name == "$window" ]] || continue
    TRK_SOAK_REPLAY=$replay run "$program" "$function"
    exit 0
  done
  echo "soak.sh: $replay names no window of this program" >&2
  exit 2
fi

seed=${TRK_SOAK_SEED:-$(date +%s)}
failed=0
for entry in "${windows[@]}"; do
  read -r name program function <<<"$entry"
  [[ -z $only || $only == "$name" ]] || continue
  end=$(( $(date +%s) + minutes * 60 ))
  total=0 rounds=0 first=$seed
  while :; do
    report=$(TRK_SOAK_ACTIONS=$actions TRK_SOAK_SEED=$seed run "$program" "$function")
    ran=$(grep QINFO <<<"$report" | grep -o '[0-9][0-9]* actions' | tail -1 | cut -d' ' -f1)
    total=$(( total + ${ran:-0} ))
    rounds=$(( rounds + 1 ))
    # Each round of N actions uses one seed per session of 150 actions.
    seed=$(( seed + (actions + 149) / 150 ))
    if grep -q '^FAIL' <<<"$report"; then
      grep -A40 '^FAIL' <<<"$report"
      failed=1
      # The session that failed, by its own seed: the one to replay or to run again alone.
      bad=$(grep -o 'session with seed [0-9]*' <<<"$report" | head -1 | grep -o '[0-9]*$' || true)
      break
    fi
    (( $(date +%s) < end )) || break
  done
  if [[ $failed == 1 ]]; then
    echo "$name: FAILED at seed ${bad:-?} after $total actions (TRK_SOAK_SEED=${bad:-?} runs that session first)"
  else
    echo "$name: $total actions in $rounds rounds, seeds $first to $(( seed - 1 ))"
  fi
  [[ $failed == 0 ]] || break
done
exit $failed
