#!/usr/bin/env bash
# Builds the libFuzzer targets in build-check, the checked build (CMake preset "check": clang 14,
# address and undefined-behaviour sanitizers) that scripts/test.sh runs the sanitizer tests in,
# so after those nothing is compiled again, and runs each target for SECONDS (default 60), as
# many at once as there are cores:
#   fuzz_OpenDataFile   opening a data file pair made of arbitrary bytes
#   fuzz_DecodeImage    decoding an arbitrary memory image, then saving, reopening and encoding it
#   fuzz_CloneEngine    the clone engine fed arbitrary replies, pieces, time-outs and port losses
#   fuzz_ChannelCsv     a channel list imported or rows pasted from arbitrary text, then exported,
#                       imported again, copied and pasted back
#   fuzz_ForeignCsv     another program's channel list from arbitrary text imported into a group,
#                       then written as CHIRP's list and imported back
# Any crash, leak, time-out or running out of memory fails the script; the input that caused it
# is kept as build-check/findings/<target>-crash-... (replay: build-check/tests/fuzz/<target> FILE).
# The corpus grows across runs in build-check/corpus. Seeds are made afresh each run from the
# program itself: the default document's pair, its image and its channel list (trk5120-cli
# new/encode/export), inputs that carry the engine through a whole read and a whole write, a
# few pasted rows as a spreadsheet or another copy of the program gives them, and lists with
# quoted cells that hold line breaks and "#", decimal commas and empty cells at a row's end.
# The file targets keep their pairs in memory (tests/support/MemoryFiles.h).
#
# At the end each target's runs a second (libFuzzer's average over the run) are printed, and
# written as "TARGET RUNS_A_SECOND" lines to the file TRK_FUZZ_RATES names, if set
# (scripts/test.sh puts them in its table).
#
# usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_OpenDataFile fuzz_DecodeImage fuzz_CloneEngine fuzz_ChannelCsv fuzz_ForeignCsv)

cmake --preset check >/dev/null
cmake --build build-check -j "$(nproc)" --target "${targets[@]}" trk5120-cli

# Scratch files of the file targets live in memory where possible: every save syncs to disk.
work=$(mktemp -d /dev/shm/trk5120-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

seeds=$work/seeds
mkdir -p "$seeds"/fuzz_OpenDataFile "$seeds"/fuzz_DecodeImage "$seeds"/fuzz_CloneEngine "$seeds"/fuzz_ChannelCsv "$seeds"/fuzz_ForeignCsv \
  build-check/findings
ASAN_OPTIONS=detect_leaks=0 build-check/stage/V200/trk5120-cli new "$work/new.dat" >/dev/null
ASAN_OPTIONS=detect_leaks=0 build-check/stage/V200/trk5120-cli encode "$work/new.dat" "$work/new.img" >/dev/null
ASAN_OPTIONS=detect_leaks=0 build-check/stage/V200/trk5120-cli export "$work/new.dat" "$work/new.csv" >/dev/null
cp "$work/new.img" "$seeds/fuzz_DecodeImage/new.img"
python3 - "$work" "$seeds" <<'PY'
import os, struct, sys
work, seeds = sys.argv[1], sys.argv[2]
pair = open(os.path.join(work, "new.dat"), "rb").read()
channels = open(os.path.join(work, "new.fre"), "rb").read()
# answers, the data file's length, the data file, the channel file
open(os.path.join(seeds, "fuzz_OpenDataFile", "new"), "wb").write(
    bytes([0]) + struct.pack("<H", len(pair)) + pair + channels)
# firmware, launcher, operation, the confirmation's answer, then proper replies in bulk
engine = os.path.join(seeds, "fuzz_CloneEngine")
open(os.path.join(engine, "read"), "wb").write(bytes([0, 0, 0, 0]) + b"\xff" * 8)
open(os.path.join(engine, "write"), "wb").write(bytes([0, 0, 1, 0]) + b"\xff" * 8)
open(os.path.join(engine, "other-firmware"), "wb").write(bytes([1, 1, 0, 0, 0xff, 0xff, 0]))
# choices (bit 0 Chinese, bit 1 paste), work mode and group, first row, rows to copy; the text
csv = os.path.join(seeds, "fuzz_ChannelCsv")
exported = open(os.path.join(work, "new.csv"), "rb").read()
copied = b"\n".join(line.replace(b",", b"\t") for line in exported.splitlines()[:4]) + b"\n"
# The export's header and, of every group, its first channel and its first memory channel: every
# work mode and group in a seed under the 4,096 bytes a list input may have (see below).
lines = exported.splitlines()
exported = b"\n".join([lines[0]] + [line for line in lines[1:] if line.split(b",")[2] in (b"1", b"M1")]) + b"\n"
assert len(exported) < 4096
for name, choices, text in [
        ("export", bytes([0, 0, 0, 5]), exported),
        ("export-chinese", bytes([1, 0x82, 3, 2]), exported),
        ("copied-rows", bytes([2, 0, 0, 0]), copied),
        ("copied-rows-memory", bytes([2, 10, 1, 0]), copied),
        ("spreadsheet-rows", bytes([2, 0x81, 38, 0]), b"Frequency\tScan\n28.6\tDel\n28,7\tAdd\n"),
        ("bare-column", bytes([3, 4, 0, 0]), b"28,0150\r\n28.025\r\n"),
        ("semicolons", bytes([0, 0, 0, 0]), b"Work Mode;Group;CH No.;Frequency;Mode\n"
                                              b"HF;B;3;28,3000;AM\nCB;A;1;28,0150;FM\nCB;MEM;M2;\"28,1000\";FM\n"),
        # quoted cells over two lines and with "#", a decimal comma, empty cells at the end
        ("quoted-cells", bytes([0, 0, 0, 0]), b"Work Mode,Group,CH No.,Frequency,Mode,\"Scan\nAdd\"\n"
                                                b"CB,A,1,\"28,0150\",FM,\n\"#CB\",A,2,28.0250,,\n"
                                                b"CB,A,3,\"28.0350\",\"\nAM\",,\n#,A,4,28.0450,FM,,,\n"),
        ("quoted-rows", bytes([2, 0, 0, 0]), b"Frequency\tMode\n\"28,0150\"\tFM\n#28.0250\t\t\n\"#\n28\"\tAM\n")]:
    open(os.path.join(csv, name), "wb").write(choices + text)
# choices (bit 0 Chinese), work mode and group; another program's list
foreign = os.path.join(seeds, "fuzz_ForeignCsv")
for name, choices, text in [
        ("chirp", bytes([0, 2]), b"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                 b"DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\n"
                                 b"1,Call,27.185000,,0.000000,TSQL,88.5,159.8,023,NN,023,Tone->Tone,NFM,5.00,S,4.0W\n"
                                 b"42,,29.620000,-,0.100000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,5.00,P,\n"
                                 b"9,,28.300000,split,28.310000,Cross,67.0,88.5,023,RN,025,Tone->DTCS,CW,5.00,,\n"),
        ("commercial", bytes([1, 0x81]), b",Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,"
                                         b"Operating Mode,Name,Tone Mode,CTCSS,DCS,Skip\n"
                                         b"1,29.60000,29.50000,100 kHz,Minus,FM,RPT,T Sql,88.5 Hz,023,\n"),
        ("spreadsheet", bytes([0, 5]), b"# club\nChannel;Frequency;Mode;CTCSS\n3;27,0650;AM;\n4;26,9650;FM;67\n"),
        # quoted cells over lines and with "#", rows starting with "#", decimal commas, empty cells at the end
        ("chirp-quoted", bytes([0, 1]), b"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                        b"DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\n"
                                        b"1,\"Club\n# net\",27.185000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,\n"
                                        b"2,\"#2\",\"27,195\",,,,,,,,,,AM,,,\n#3 Club,,27.205000,,,,,,,,,,FM,,,\n"
                                        b"4,,27.215000,,,,,,,,,,FM,,,\n"),
        ("spreadsheet-quoted", bytes([1, 3]), b"Channel;Frequency;Mode;Name\n1;27,065;AM;\"line one\n# not a comment\"\n"
                                              b"#2;26,965;FM;\n3;\"27,185\";;\n4;27,205;FM;;;\n")]:
    open(os.path.join(foreign, name), "wb").write(choices + text)
PY

# A list's reader meets the same code in its fiftieth row as in its fifth, and a run reads every
# row: list inputs stay within 4,096 bytes (libFuzzer's own default), or the corpus drifts towards
# whole exports and the runs a second fall to a third. An image and a pair have sizes of their own.
declare -A max_len=([fuzz_ChannelCsv]=-max_len=4096 [fuzz_ForeignCsv]=-max_len=4096)

# run_target TARGET: one target's run, its output in $work/TARGET.log; fails on any finding.
run_target() {
  local target=$1 corpus=build-check/corpus/$1
  mkdir -p "$corpus"
  # Each allocation keeps 2 frames of its stack instead of 30, and freed memory waits in a
  # quarantine of 16 MB instead of 256: unwinding every allocation's stack and touching fresh
  # pages took over a quarter of a run of fuzz_ChannelCsv. A run frees far less than 16 MB, so a use
  # after free is still caught; replaying a finding (see above) gives the full stacks.
  ASAN_OPTIONS=detect_leaks=1:malloc_context_size=2:quarantine_size_mb=16 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-check/tests/fuzz/$target" ${max_len[$target]:-} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -artifact_prefix="build-check/findings/$target-" -print_final_stats=1 \
    "$corpus" "$seeds/$target" >"$work/$target.log" 2>&1
}

# A fuzzer runs on one core: the targets run side by side, as many at once as there are cores,
# each on a core of its own, so its runs a second are those it would make alone.
echo "== ${#targets[@]} targets for ${seconds}s each, $(nproc) at a time"
declare -A pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  run_target "$target" &
  pids[$target]=$!
done
failed=()
rates=()
for target in "${targets[@]}"; do
  log=$work/$target.log
  echo "== $target"
  if wait "${pids[$target]}"; then
    grep -E '^Done [0-9]+ runs' "$log" || true
  else
    tail -n 60 "$log"
    failed+=("$target")
  fi
  rates+=("$target $(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)")
done
echo
printf '%-20s %12s\n' target runs/second
for rate in "${rates[@]}"; do
  printf '%-20s %12s\n' $rate
done
if [ -n "${TRK_FUZZ_RATES:-}" ]; then
  printf '%s\n' "${rates[@]}" >"$TRK_FUZZ_RATES"
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-check/findings)" >&2
  exit 1
fi
