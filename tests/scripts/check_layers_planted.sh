#!/bin/bash
# Plants one include against the layers at a time into a copy of the source tree and checks that
# scripts/check-layers.sh names it and fails; the unchanged copy passes.
#
#   check_layers_planted.sh PROJECT_ROOT
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cp -r "$root/src" "$root/tools" "$work/tree/"
}

# expect_caught FILE LINE WHAT: FILE (below the tree) gets LINE; the check must fail naming FILE.
expect_caught() {
    local file=$1 line=$2 what=$3 output status
    fresh
    printf '%s\n' "$line" >>"$work/tree/$file"
    output=$(bash "$root/scripts/check-layers.sh" "$work/tree" 2>&1)
    status=$?
    if [[ $status -ne 1 ]] || ! grep -q "^$file:" <<<"$output"; then
        echo "not caught: $what ($line in $file), exit $status:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

fresh
if ! bash "$root/scripts/check-layers.sh" "$work/tree" >/dev/null; then
    echo "the unchanged tree fails the check"
    failures=$((failures + 1))
fi

expect_caught src/document/Frequency.cpp '#include "session/AppState.h"' "an upward include"
expect_caught src/document/Frequency.cpp '#include <session/AppState.h>' "an upward include in angle brackets"
expect_caught src/document/Frequency.cpp '#include "../session/AppState.h"' "an upward include by a relative path"
expect_caught src/document/Frequency.cpp '#include "./../session/../session/AppState.h"' "a relative path with detours"
expect_caught src/files/DataFile.cpp '#include "../app/MainWindow.h"' "a window included by the core"
expect_caught src/editors/channels/ChannelWindow.cpp '#include "editors/features/DtmfWindow.h"' \
    "the channel editors including the feature editors"
expect_caught src/editors/features/DtmfWindow.cpp '#include "../channels/ChannelWindow.h"' \
    "the feature editors including the channel editors"
expect_caught src/rules/ChannelRules.cpp '#include <QDialog>' "a Widgets header in the core"
expect_caught tools/cli/CliContext.cpp '#include <app/MainWindow.h>' "a window included by a tool"

if [[ $failures -gt 0 ]]; then
    echo "$failures planted include(s) went through the layer check"
    exit 1
fi
echo "every planted include was caught"
