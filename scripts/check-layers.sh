#!/bin/bash
# Keeps the folders of src/ and tools/ in layers. Each folder may include its own headers and
# those of the folders below it in the order here, nothing above; the core folders include no
# window (editors/, app/) and no Qt Widgets header; the tools use the core only; the two editor
# subfolders (editors/channels, editors/features) include neither each other; and the folders
# include each other in no circle. An include counts by the file it reaches, however it is
# spelled ("folder/X.h", <folder/X.h> or "../folder/X.h"). Prints every include that breaks a
# rule and fails on any.
#
#   scripts/check-layers.sh [SOURCE_ROOT]
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# From the bottom up. The core library is the first part; the windows come after it.
core=(document image link i18n rules tone files compare settings session transfer)
windows=(editors app)
order=("${core[@]}" "${windows[@]}")
tools=(cli radio-sim make-templates)

# Each folder's place in the order, looked up without a subshell: it is asked for every include.
declare -A ranks=()
for i in "${!order[@]}"; do
    ranks[${order[$i]}]=$i
done
rank() {
    echo "${ranks[$1]:--1}"
}

widgets=$(find /usr/include -maxdepth 3 -type d -path '*qt6/QtWidgets' 2>/dev/null | head -1)
if [[ -z $widgets ]]; then
    echo "check-layers: the Qt Widgets headers are not installed (scripts/setup-deps.sh installs them)" >&2
    exit 2
fi

failures=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# Every folder under src/ must have its place in the order, so a new one cannot slip past.
for dir in src/*/; do
    name=$(basename "$dir")
    [[ $(rank "$name") -ge 0 ]] || fail "src/$name/: a folder with no place in the layer order of scripts/check-layers.sh"
done

# normalize PATH: sets normalized to the path with "." and ".." folded away, as the compiler
# would reach it (no subshell: it runs for every include of every file).
normalize() {
    local part out=()
    local IFS=/
    for part in $1; do
        case $part in
        '' | .) ;;
        ..) [[ ${#out[@]} -gt 0 ]] && unset 'out[${#out[@]}-1]' ;;
        *) out+=("$part") ;;
        esac
    done
    normalized="${out[*]}"
}

# The editor windows come in subfolders that stand side by side: a channel window never needs
# an option window's header nor the other way round, so neither subfolder includes the other.
sibling_rule() {
    local file=$1 number=$2 path=$3 own_sub target_sub
    [[ $file =~ ^src/editors/([^/]+)/ ]] || return
    own_sub=${BASH_REMATCH[1]}
    [[ $path =~ ^src/editors/([^/]+)/ ]] || return
    target_sub=${BASH_REMATCH[1]}
    [[ $own_sub == "$target_sub" ]] && return
    fail "$file:$number: editors/$own_sub/ includes editors/$target_sub/, a subfolder beside it"
}

# check FILE FOLDER KIND: KIND is core, window or tool. An include is judged by the file it
# reaches, whatever its spelling: "folder/X.h", <folder/X.h> (src/ is on the include path) and
# "../folder/X.h" (beside the including file) are the same include.
check() {
    local folder=$1 kind=$2 file line number target header own spelled path quote normalized here
    own=${ranks[$folder]:--1}
    while IFS=: read -r file number line; do
        here=${file%/*}
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        quote=${BASH_REMATCH[1]}
        spelled=${BASH_REMATCH[2]}
        path=
        if [[ $quote == '"' && -e $here/$spelled ]]; then
            normalize "$here/$spelled"
            path=$normalized
        elif [[ -e src/$spelled ]]; then
            normalize "src/$spelled"
            path=$normalized
        fi
        if [[ $path == src/*/* ]]; then
            target=${path#src/}
            target=${target%%/*}
            sibling_rule "$file" "$number" "$path"
            [[ $target == "$folder" ]] && continue
            local where=${ranks[$target]:--1}
            if [[ $where -lt 0 ]]; then
                continue
            fi
            echo "$folder $target" >>"$edges"
            case $kind in
            core)
                if [[ $where -ge ${#core[@]} ]]; then
                    fail "$file:$number: the core folder $folder includes the window folder $target/"
                elif [[ $where -gt $own ]]; then
                    fail "$file:$number: $folder/ includes $target/, which lies above it"
                fi
                ;;
            window)
                [[ $where -gt $own ]] && fail "$file:$number: $folder/ includes $target/, which lies above it"
                ;;
            tool)
                [[ $where -ge ${#core[@]} ]] && fail "$file:$number: the tool $folder includes the window folder $target/"
                ;;
            esac
        elif [[ $kind != window && $quote == '<' ]]; then
            header=$spelled
            if [[ $header == QtWidgets* || -e $widgets/$header ]]; then
                fail "$file:$number: $folder/ includes the Qt Widgets header <$header>"
            fi
        fi
    done < <(sources "$folder_path" | xargs -r grep -Hn '#[[:space:]]*include')
}

# sources FOLDER: its headers and source files, one a line, in a fixed order.
sources() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) | sort
}

for folder in "${order[@]}"; do
    kind=core
    [[ ${ranks[$folder]} -ge ${#core[@]} ]] && kind=window
    folder_path=src/$folder
    [[ -d $folder_path ]] || continue
    check "$folder" "$kind"
done
for tool in "${tools[@]}"; do
    folder_path=tools/$tool
    [[ -d $folder_path ]] || continue
    check "$tool" tool
done

# A circle between folders, whatever the order says: tsort names the folders on it.
loop=$(sort -u "$edges" | tsort 2>&1 >/dev/null)
if [[ -n $loop ]]; then
    fail "folders include each other in a circle: $(echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: //' | tr '\n' ' ')"
fi

# One owner of the document: the windows (editors/, app/) read it and ask the document session's
# editing interface (session/DocumentEditor) for every change, which makes the change one undo
# step and announces it; a window that changed a field itself and forgot to announce it left
# another window stale. So no window file assigns a field of the document, the saved copy,
# the file's state or the image, holds a reference or pointer through which it could, casts
# the const away from one, or names the program state writable except the main window and the
# start-up, which own it.
records='RadioDocument|DataRecord|OptionRecord|ChannelRecord|RogerSeqEntry|RogerTone|ChannelTable|DocumentState|MemoryImage'
fields='Doc|Saved|DocState|Image|Data|Opt|Channels|RogerSeq|Tone|RssiLevel|CurGroup|CurChannel|ChannelCount'
state_owners=' src/app/MainWindow.h src/app/MainWindow.cpp src/app/ModMain.h src/app/ModMain.cpp '
owner_rule() {
    local file number line code record
    while IFS=: read -r file number line; do
        code=${line%%//*}
        if [[ $code =~ (\.|->)($fields)([^[:alnum:]_][^=\;\(!\<\>]*)?([-+*/|\&^]?=)([^=]|$) ]] ||
            [[ $code =~ (\+\+|--)[[:space:]]*[[:alnum:]_]([^\;=\)]|\(\))*(\.|->)($fields)([^[:alnum:]_]|$) ]] ||
            [[ $code =~ (\.|->)($fields)([^[:alnum:]_][^\;\(=]*)?(\+\+|--) ]]; then
            fail "$file:$number: a window assigns a field of the document (ask session/DocumentEditor for the change)"
        elif [[ $code =~ (^|[^[:alnum:]_])($records)[[:space:]]*[\&*] ]] && record=${BASH_REMATCH[2]} &&
            ! [[ $code =~ const[[:space:]]+($records)[[:space:]]*[\&*] ]]; then
            fail "$file:$number: a window holds the document writable ($record); it reads a const view"
        elif [[ $code =~ const_cast ]]; then
            fail "$file:$number: a window casts const away"
        elif [[ $code =~ (^|[^[:alnum:]_])AppState[[:space:]]*\& ]] && ! [[ $code =~ const[[:space:]]+AppState[[:space:]]*\& ]] &&
            [[ $state_owners != *" $file "* ]]; then
            fail "$file:$number: a window names the program state writable; it is given the editing interface or a const view"
        fi
    done < <(sources "src/$1" | xargs -r grep -HnE "(\\.|->)($fields)|$records|const_cast|AppState")
}
for folder in "${windows[@]}"; do
    [[ -d src/$folder ]] || continue
    owner_rule "$folder"
done

if [[ $failures -gt 0 ]]; then
    echo "check-layers: $failures include(s) against the layers or write(s) past the document's owner"
    exit 1
fi
echo "check-layers: the folders keep their layers, and only the document's owner writes it"
