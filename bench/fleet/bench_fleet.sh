#!/usr/bin/env bash
# Times one paced write (9600 baud 8N1 through the radio simulator) and then the same write to
# N paced simulators at once (default 8) with trk5120-cli write --port ... --port ...; the
# wire is the limit, so N radios should take the time of one. Passes when the ratio is at most
# 1.1; prints both times, the ratio and the record the fleet write left. Run it on an otherwise
# idle machine: the radios and the tool are N + 1 processes that must each wake for every block.
# Usage: bench/fleet/bench_fleet.sh [STAGE_DIR] [N]   (default: build/stage 8)
set -euo pipefail
stage=${1:-build/stage}
count=${2:-8}
bin=$stage/V200
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

now() { date +%s%N; }

start_radios() { # $1 how many
  local i
  for i in $(seq "$1"); do
    rm -f "$work/radio$i"
    "$bin/trk5120-radio-sim" --image "$work/radio$i.img" --link "$work/radio$i" --paced > /dev/null &
  done
  for i in $(seq "$1"); do
    for _ in $(seq 200); do [ -e "$work/radio$i" ] && break; sleep 0.05; done
  done
}

stop_radios() {
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
}

"$bin/trk5120-cli" new "$work/doc.dat" > /dev/null

start_radios 1
begin=$(now)
"$bin/trk5120-cli" write --port "$work/radio1" "$work/doc.dat" > /dev/null
single_ms=$(( ($(now) - begin) / 1000000 ))
stop_radios

start_radios "$count"
ports=()
for i in $(seq "$count"); do ports+=(--port "$work/radio$i"); done
begin=$(now)
status=0
"$bin/trk5120-cli" write "${ports[@]}" "$work/doc.dat" --log "$work/record.csv" > "$work/fleet.out" || status=$?
fleet_ms=$(( ($(now) - begin) / 1000000 ))
stop_radios

cat "$work/fleet.out"
cat "$work/record.csv"
# Every round trip waits for two processes to be scheduled: a busy machine shows in the ratio.
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v one="$single_ms" -v all="$fleet_ms" -v n="$count" -v status="$status" 'BEGIN {
  ratio = all / one
  printf "one paced write       %7d ms\n", one
  printf "%d paced writes at once %7d ms  ratio %.3f (limit 1.100)\n", n, all, ratio
  if (status != 0) { print "FAIL: not every radio was written"; exit 1 }
  if (ratio > 1.1) { print "FAIL: slower than 1.1 times one write"; exit 1 }
  print "PASS"
}'
