#!/usr/bin/env bash
# The bash completion of trk5120-cli, run as bash runs it on TAB: the commands, a command's
# options, and for each file argument only the files of its kind (and folders to walk into).
# Usage: check_completion.sh COMPLETION-SCRIPT TOOL
set -uo pipefail
completion=$1
tool=$(realpath "$2")
if [ ! -f /usr/share/bash-completion/bash_completion ]; then
  echo "bash-completion is missing: scripts/setup-deps.sh installs it" >&2
  exit 1
fi
source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.dat a.fre a.img a.csv x.pdf y.wav notes.txt
mkdir sub

# What completes LINE (up to its end): every word of WANT must be offered, no word of SHUN.
failures=0
check() {
  local line=$1 want=$2 shun=$3
  local -a COMP_WORDS
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  _trk5120_cli "$tool" "$cur" "$prev"
  local offered=" ${COMPREPLY[*]} " word
  for word in $want; do
    if [[ $offered != *" $word "* ]]; then
      echo "FAIL: '$line' does not offer $word; it offers:$offered" >&2
      failures=$((failures + 1))
    fi
  done
  for word in $shun; do
    if [[ $offered == *" $word "* ]]; then
      echo "FAIL: '$line' offers $word:$offered" >&2
      failures=$((failures + 1))
    fi
  done
}

#     line                                               offered                            not offered
check "trk5120-cli "                                     "new encode diff read write tone export import backups print plan check --help --version" "a.dat"
check "trk5120-cli di"                                   "diff"                             "decode"
check "trk5120-cli encode "                              "a.dat sub"                        "a.img a.fre notes.txt"
check "trk5120-cli encode a.dat "                        "a.img sub"                        "a.dat notes.txt"
check "trk5120-cli decode "                              "a.img"                            "a.dat"
check "trk5120-cli diff "                                "a.dat a.img"                      "a.csv notes.txt"
check "trk5120-cli tone a.dat 3 "                        "y.wav"                            "a.dat x.pdf"
check "trk5120-cli tone a.dat "                          ""                                 "a.dat y.wav"
check "trk5120-cli print a.dat "                         "x.pdf"                            "y.wav"
check "trk5120-cli import "                              "a.csv"                            "a.dat"
check "trk5120-cli import a.csv "                        "a.dat"                            "a.csv"
check "trk5120-cli export --json a.dat "                 "a.csv"                            "a.dat"
check "trk5120-cli read --"                              "--port --image --retries --log --help" "--verify --json"
check "trk5120-cli write --"                             "--port --verify --dry-run --against --log" "--image"
check "trk5120-cli read --port /dev/null --image "       "a.img"                            "a.dat"
check "trk5120-cli read --port /dev/null "               "a.dat sub"                        "a.img"
check "trk5120-cli read --port p1 --port p2 "            "sub"                              "a.dat"
check "trk5120-cli write --dry-run a.dat --against "     "a.img"                            "a.dat"
check "trk5120-cli write --port p a.dat --log "          "a.csv"                            "a.dat"
check "trk5120-cli plan "                                "list show load"                   "a.dat"
check "trk5120-cli plan show "                           "cept-40 10m-fm de-80"             "a.dat"
check "trk5120-cli plan load cept-40 "                   "a.dat sub"                        "a.csv cept-40"
check "trk5120-cli plan load cept-40 a.dat "             "a.dat"                            "a.csv"
check "trk5120-cli plan load --"                         "--mode --group --channels --help" "--port"
check "trk5120-cli plan load --mode "                    "CB HF"                            "a.dat"
check "trk5120-cli plan load --mode CB --group "         "A J"                              "a.dat"
check "trk5120-cli merge "                               "a.dat a.img sub"                  "a.csv notes.txt"
check "trk5120-cli merge a.img a.dat "                   "a.dat"                            "a.img a.csv"
check "trk5120-cli merge --"                             "--from-mode --from-group --group --taken" "--port --mode"
check "trk5120-cli merge --from-group "                  "A J"                              "a.dat"
check "trk5120-cli merge a.img --taken "                 "skip replace next"                "a.dat"
check "trk5120-cli check --plan "                        "cept-40 uk-27-81"                 "a.dat"
check "trk5120-cli check --plan cept-40 "                "a.dat"                            "a.img"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "completion: every case offered what it should"
