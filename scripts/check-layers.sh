#!/usr/bin/env bash
# Fails when the folders under src/ do not form layers: when a folder includes, directly or
# through others, a folder that includes it back. Names the cycle and an include of each step.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Includes that still point up a layer, left out until their files stop needing them: lower
# folders reading the process-wide objects of app/process.h, the window half of app/ (qt_*)
# above and below ui/, and the engine reaching the symbol table and the built-ins. A new
# include that closes a cycle fails; so does one of these once it is gone, to be struck here.
declare -A known=(
    ["app/qt_messages.cpp ui/cp850_text.h"]=1
    ["app/qt_startup.cpp ui/calc_window.h"]=1
    ["app/qt_startup.cpp ui/product_info.h"]=1
    ["engine/function_call.cpp lists/symbol_table.h"]=1
    ["engine/math_expr.cpp functions/builtins.h"]=1
    ["engine/math_expr.cpp lists/symbol_table.h"]=1
    ["functions/elementary.cpp app/process.h"]=1
    ["functions/trigonometry.cpp app/process.h"]=1
    ["app/input_history.cpp app/process.h"]=1
    ["app/profile_records.cpp app/process.h"]=1
    ["symbols/declarations.cpp app/process.h"]=1
    ["symbols/declarations.cpp functions/math_error.h"]=1
    ["symbols/exported_value.cpp app/process.h"]=1
    ["symbols/stored_symbols.cpp app/process.h"]=1
    ["symbols/symbol_transfer.cpp app/process.h"]=1
)
declare -A seen

declare -A example  # "from to" -> the first include that makes the step
declare -A next     # from -> the folders it includes
folders=()
for dir in */; do folders+=("${dir%/}"); done

while IFS= read -r hit; do
    file=${hit%%:*}
    header=${hit#*#include \"}
    header=${header%%\"*}
    to=${header%%/*}
    from=${file%%/*}
    if [[ -n ${known["$file $header"]+set} ]]; then
        seen["$file $header"]=1
        continue
    fi
    [[ $from == "$to" || ! -d $to || -n ${example["$from $to"]+set} ]] && continue
    example["$from $to"]="$file includes ${hit#*#include }"
    next[$from]+=" $to"
done < <(grep -rHE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' "${folders[@]}")

# Depth first; a folder met again while still on the path closes a cycle.
declare -A state  # unset: not met, 1: on the path, 2: done
path=()
visit() {
    local from=$1 to
    state[$from]=1
    path+=("$from")
    for to in ${next[$from]:-}; do
        if [[ ${state[$to]:-} == 1 ]]; then
            report "$to"
            exit 1
        fi
        [[ -z ${state[$to]:-} ]] && visit "$to"
    done
    unset 'path[-1]'
    state[$from]=2
}

report() {
    local start=$1 i cycle=()
    for ((i = 0; i < ${#path[@]}; i++)); do
        [[ ${path[i]} == "$start" ]] && cycle=("${path[@]:i}")
    done
    cycle+=("$start")
    local shown=${cycle[*]}
    echo "check-layers: src/ folders include each other: ${shown// / -> }" >&2
    for ((i = 0; i + 1 < ${#cycle[@]}; i++)); do
        echo "  ${example["${cycle[i]} ${cycle[i + 1]}"]}" >&2
    done
}

for include in "${!known[@]}"; do
    if [[ -z ${seen[$include]+set} ]]; then
        echo "check-layers: no longer there, strike it from the known includes: $include" >&2
        exit 1
    fi
done

for folder in "${folders[@]}"; do
    [[ -z ${state[$folder]:-} ]] && visit "$folder"
done
echo "check-layers: the ${#folders[@]} folders under src/ form layers, but for ${#known[@]} known includes"
