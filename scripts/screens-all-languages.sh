#!/usr/bin/env bash
# The screens check (scripts/screens.sh) in every language of the program, on the two screens
# the test command checks (1366x768 at scale 2, 1920x1080 at scale 1.5), light theme: a run to
# make after the translations change, longer than the test command's own (English and Chinese in
# both themes, German in the dark one). Prints one line per language and fails if any fails;
# the pictures of a failed language are kept in FOLDER (default: a temporary folder).
# Usage: scripts/screens-all-languages.sh [--out=FOLDER]
set -uo pipefail
cd "$(dirname "$0")/.."
out=
for arg in "$@"; do
  case $arg in
    --out=*) out=${arg#--out=} ;;
    *) echo "usage: $0 [--out=FOLDER]" >&2; exit 2 ;;
  esac
done
[ -n "$out" ] || out=$(mktemp -d)
mkdir -p "$out"
out=$(cd "$out" && pwd)
failed=0
for language in english chinese german french italian polish russian spanish; do
  if bash scripts/screens.sh --out="$out" --languages="$language" --themes=light 1366x768@2 1920x1080@1.5 \
      >"$out/$language.log" 2>&1; then
    echo "$language: passed"
  else
    echo "$language: FAILED (see $out/$language.log)"
    sed -n '/: \|FAILED\|did not open/p' "$out/$language.log" | head -40
    failed=1
  fi
done
echo "pictures in $out"
exit $failed
