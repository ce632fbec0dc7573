#!/usr/bin/env bash
# Brings the translation files up to date with the program's texts.
#
#   scripts/update-translations.sh              every translation file
#   scripts/update-translations.sh --new LOCALE  also starts translations/trk5120_LOCALE.ts
#                                                (de, pt_BR, ...) with every text untranslated
#
# 1. Rows of the text tables in src/i18n still written with both texts,
#    {Key, "English", "Chinese"} (and {"TERM", "English", "Chinese"} in the abbreviation table),
#    are rewritten as {Key, QT_TRANSLATE_NOOP("Table", "English")} (scripts/convert-text-rows.py).
# 2. lupdate adds every new English text of src/ and tools/ to each translations/trk5120_*.ts and
#    drops the texts the program no longer has.
# 3. The Chinese texts of the rewritten rows go into translations/trk5120_zh_CN.ts, replacing
#    what it held for the same English text.
#
# What is left untranslated in a file is then translated in Qt Linguist
# (`linguist translations/trk5120_xx.ts`, package qt6-tools-dev-tools); the test
# translations_current lists it until it is done.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "lupdate is missing: scripts/setup-deps.sh installs it (qt6-l10n-tools)" >&2; exit 1; }
if [ "${1:-}" = --new ]; then
  locale=${2:?--new needs a locale name such as de or pt_BR}
  [ -e "translations/trk5120_$locale.ts" ] || "$lupdate" -silent -locations none -source-language en \
    -target-language "$locale" -extensions cpp,h src tools -ts "translations/trk5120_$locale.ts"
fi
chinese=$(mktemp)
trap 'rm -f "$chinese"' EXIT

python3 scripts/convert-text-rows.py --convert --chinese "$chinese" src/i18n/*.cpp
# The rewritten rows are laid out as the rest of the code.
if [ -s "$chinese" ] && command -v clang-format >/dev/null; then
  clang-format -i src/i18n/*.cpp
fi
update() { "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h src tools -ts translations/trk5120_*.ts; }
update
if [ -s "$chinese" ]; then
  python3 scripts/convert-text-rows.py --fill-ts translations/trk5120_zh_CN.ts --chinese "$chinese"
  # Once more, so the file is laid out as lupdate writes it.
  update
fi
