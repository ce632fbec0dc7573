#!/bin/bash
# Plants one include against the layers at a time into a copy of the source tree and checks that
# scripts/check-layers.sh names it and fails; the unchanged copy passes. The same for a window
# that writes the document past its owner, the document session's editing interface.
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
# The file is put back as it was afterwards.
expect_caught() {
    local file=$1 line=$2 what=$3 output status
    cp "$work/tree/$file" "$work/kept"
    printf '%s\n' "$line" >>"$work/tree/$file"
    output=$(bash "$root/scripts/check-layers.sh" "$work/tree" 2>&1)
    status=$?
    mv "$work/kept" "$work/tree/$file"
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

# Writes past the document's owner: a window assigning a field itself, however it reaches it.
expect_caught src/editors/features/DtmfWindow.cpp 'void planted(AppState& app) { app.Doc.Data.Opt.Beep = 1; }' \
    "a window assigning an option"
expect_caught src/editors/features/OptionFeaturesWindow.cpp 'static void planted(QWidget* w, AppState* app) { app->Doc.Data.TxOffset += 10; }' \
    "a window adding to a field through a pointer"
expect_caught src/editors/features/RogerBeepWindow.cpp 'static void planted(DocumentEditor& e) { const_cast<RadioDocument&>(e.document()).Data.RogerSeq[1].Recycle = 0; }' \
    "a window casting the editor's view writable"
expect_caught src/app/FileCommands.cpp 'static void planted(RadioDocument& doc) { SaveOptFeat(doc.Data, 102, 1, {}); }' \
    "a window holding the document writable"
expect_caught src/app/FileCommands.cpp 'static void planted(DocumentSession& s) { ++s.app().Saved.Data.WorkMode; }' \
    "a window counting a field up"
expect_caught src/app/MergeWindow.h 'void planted(AppState& app);' "a window given the program state writable"
expect_caught src/editors/channels/ChannelWindow.h 'inline void planted(OptionRecord* opt) { (void)opt; }' \
    "a channel window holding an option record writable"

if [[ $failures -gt 0 ]]; then
    echo "$failures planted include(s) went through the layer check"
    exit 1
fi
echo "every planted include was caught"
