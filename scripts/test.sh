#!/usr/bin/env bash
# Builds the project and runs every test, in stages:
#   layers       the folders include each other only downwards (scripts/check-layers.sh)
#   build        the program as shipped (GCC, RelWithDebInfo) in build, with the tests of the
#                random editing sessions and no others
#   sessions     those tests: every seed of every editor window
#   screens      every window of that program pictured under Xvfb on two screens, and checked
#                (scripts/screens.sh)
#   check-build  the checked build in build-check (clang 14, address and undefined-behaviour
#                sanitizers, libFuzzer's instrumentation of the core): the tests and the fuzz
#                targets, one compile for both stages below
#   tests        every test there, where any sanitizer report fails it
#   fuzz         each fuzz target for TRK_FUZZ_SECONDS (20) seconds (scripts/fuzz.sh)
# Every test runs once, under the sanitizers: compiling and running them a second time, with GCC,
# took a third of the command's time, and a fault that only shows without the sanitizers is one
# they report. The random sessions are the exception: under the sanitizers they run a few seeds
# only, so all their seeds run in the shipped build. TRK_SKIP_SANITIZE=1 builds the tests with GCC in build instead and runs them
# there, leaving out check-build (the fuzz stage then builds just its targets in build-check);
# TRK_SKIP_FUZZ=1 leaves out the fuzz runs. At the end a table gives each stage's time and each
# fuzz target's runs a second; a stage that ran past its budget in tests/budget.txt by more than
# half, and a fuzz target below the runs a second it names (fuzz-rate), are named in a warning
# (never a failure: a machine can be busy). Below it every test that was skipped is named with
# its stage and reason (the CHIRP peer test where CHIRP's files are missing).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
sanitize=$([ "${TRK_SKIP_SANITIZE:-0}" = 1 ] && echo 0 || echo 1)
fuzz=$([ "${TRK_SKIP_FUZZ:-0}" = 1 ] && echo 0 || echo 1)

stages=()
times=()
skipped=() # "STAGE: TEST (reason)" for every test ctest skipped
# stage NAME COMMAND...: runs the command as one stage and keeps its time, also when it fails.
# The command runs without errexit (it is tested with ||): the functions below chain with &&.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  stages+=("$name")
  times+=($((SECONDS - start)))
  return "$status"
}

report() {
  local budget_file=tests/budget.txt i name took budget
  declare -A budgets=()
  if [ -f "$budget_file" ]; then
    while read -r name budget _; do
      budgets[$name]=$budget
    done < <(sed -e 's/#.*//' "$budget_file" | awk 'NF >= 2')
  fi
  echo
  printf '%-12s %8s %8s\n' stage seconds budget
  for i in "${!stages[@]}"; do
    name=${stages[$i]}
    took=${times[$i]}
    budget=${budgets[$name]:-}
    printf '%-12s %8s %8s\n' "$name" "$took" "${budget:--}"
  done
  printf '%-12s %8s\n' total "$SECONDS"
  # Each fuzz target's runs a second, as scripts/fuzz.sh measured them.
  local target rate least=${budgets[fuzz-rate]:-} slow=()
  if [ -s "$fuzz_rates" ]; then
    printf '\n%-20s %12s %8s\n' "fuzz target" runs/second least
    while read -r target rate; do
      printf '%-20s %12s %8s\n' "$target" "${rate:--}" "${least:--}"
      # A target that failed has no rate; its failure is reported already.
      if [ -n "$least" ] && [ -n "$rate" ] && [ "$rate" -lt "$least" ]; then
        slow+=("$target $rate")
      fi
    done <"$fuzz_rates"
  fi
  rm -f "$fuzz_rates"
  for i in "${!skipped[@]}"; do
    echo "skipped: ${skipped[$i]}"
  done
  for i in "${!stages[@]}"; do
    name=${stages[$i]}
    took=${times[$i]}
    budget=${budgets[$name]:-}
    if [ -n "$budget" ] && [ $((took * 2)) -gt $((budget * 3)) ]; then
      echo "warning: stage $name took ${took}s, more than half again its budget of ${budget}s ($budget_file)" >&2
    fi
  done
  for i in "${!slow[@]}"; do
    read -r target rate <<<"${slow[$i]}"
    echo "warning: fuzz target $target made $rate runs a second, fewer than the $least of its budget ($budget_file)" >&2
  done
}
fuzz_rates=$(mktemp)
trap report EXIT

# note_skips STAGE BUILD_DIR: keeps, for the end, the tests the last ctest run in BUILD_DIR
# skipped (its log says "Skip regular expression found in output") and the reason each printed
# (a Qt Test "SKIP" line).
note_skips() {
  local stage=$1 log=$2/Testing/Temporary/LastTest.log name reason
  [ -f "$log" ] || return 0
  while IFS=$'\t' read -r name reason; do
    skipped+=("$stage: $name${reason:+ ($reason)}")
  done < <(awk '
    /^[0-9]+\/[0-9]+ Testing: / { name = $3; reason = "" }
    /^SKIP *: / && reason == "" { reason = $0; sub(/^SKIP *: *[^ ]+ */, "", reason) }
    /^Skip regular expression found in output/ { print name "\t" reason }' "$log")
}
run_tests() {
  local status=0
  ctest --test-dir build --output-on-failure -j "$jobs" || status=$?
  note_skips tests build
  return "$status"
}

stage setup bash scripts/setup-deps.sh

build_check() {
  cmake --preset check >/dev/null && cmake --build build-check -j "$jobs"
}
# The shipped build holds every test only where they do not run in the checked build.
sessions=(tst_ChannelSessions tst_FeatureSessions)
build_default() {
  cmake --preset default -DTRK_TESTS=$([ "$sanitize" = 1 ] && echo OFF || echo ON) >/dev/null &&
    cmake --build build -j "$jobs" && cmake --build build -j "$jobs" --target "${sessions[@]}"
}
run_sessions() {
  local status=0
  ctest --test-dir build --output-on-failure -j "$jobs" -R "^($(IFS='|'; echo "${sessions[*]}"))\$" || status=$?
  note_skips sessions build
  return "$status"
}
# intercept_tls_get_addr=0: the sanitizer's own record of dynamic TLS blocks goes stale when a
# thread exits, and clang 14's leak checker crashed reading it at a test's end ("Tracer caught
# signal 11") in most runs of tst_Dialogs. Without that record the blocks are still found
# through each thread's DTV, so no leak goes unreported (a planted leak still is).
checked_ctest() {
  ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-check --output-on-failure "$@"
}
check_tests() {
  local first=0
  checked_ctest -j "$jobs" || first=$?
  note_skips tests build-check
  [ "$first" = 0 ] && return 0
  # Should clang 14's LeakSanitizer still crash at a test's end ("Tracer caught signal 11", then
  # "LeakSanitizer has encountered a fatal error") after the test's every check passed, that
  # test runs once more; any other failure stands.
  local log=build-check/Testing/Temporary/LastTest.log again=() name output
  while IFS=: read -r _ name; do
    output=$(awk -v t="$name" '$0 ~ "Testing: " t "$" {on=1} on {print} on && /^Test (Passed|Failed)/ {exit}' "$log")
    if grep -q 'LeakSanitizer has encountered a fatal error' <<<"$output" &&
      ! grep -qE '^FAIL!|ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error' <<<"$output"; then
      again+=("$name")
    else
      return 1
    fi
  done < build-check/Testing/Temporary/LastTestsFailed.log
  [ ${#again[@]} -gt 0 ] || return 1
  echo "== again, after the leak checker itself crashed: ${again[*]}"
  checked_ctest -R "^($(IFS='|'; echo "${again[*]}"))\$"
}

# Every window on the smallest screen (1366x768 at scale 2) and at a fractional scale
# (1920x1080 at 1.5), in English and Chinese in both themes and in German, whose words are the
# longest, in the dark one: no control cut off or squeezed, no text clipped or too faint. The
# pictures go to a temporary folder, kept when a check fails. scripts/screens-all-languages.sh
# checks every language.
screens() {
  local out
  out=$(mktemp -d)
  if bash scripts/screens.sh --out="$out" 1366x768@2 1920x1080@1.5 >/dev/null &&
    bash scripts/screens.sh --out="$out" --languages=german --themes=dark 1366x768@2 1920x1080@1.5 >/dev/null; then
    rm -rf "$out"
  else
    echo "the screens check failed; its pictures are in $out" >&2
    return 1
  fi
}

stage layers bash scripts/check-layers.sh
stage build build_default
if [ "$sanitize" = 1 ]; then
  stage sessions run_sessions
fi
stage screens screens
if [ "$sanitize" = 1 ]; then
  stage check-build build_check
  stage tests check_tests
else
  stage tests run_tests
fi
# A short run of every fuzz target; the long runs are scripts/fuzz.sh SECONDS. It builds only
# what it runs, nothing after check-build.
if [ "$fuzz" = 1 ]; then
  stage fuzz env TRK_FUZZ_RATES="$fuzz_rates" bash scripts/fuzz.sh "${TRK_FUZZ_SECONDS:-20}"
fi
