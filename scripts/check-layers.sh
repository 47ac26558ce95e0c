#!/usr/bin/env bash
# Fails when the folders under src/ do not form layers: when a folder includes, directly or
# through others, a folder that includes it back. Names the cycle and an include of each step.
set -euo pipefail
cd "$(dirname "$0")/../src"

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
    [[ $from == "$to" || ! -d $to || -n ${example["$from $to"]+set} ]] && continue
    example["$from $to"]="$file includes ${hit#*#include }"
    next[$from]+=" $to"
done < <(grep -rHE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' "${folders[@]}")

# Depth first; a folder met again while still on the path closes a cycle. A folder is done
# after every folder it includes, so the order of finishing lists the layers bottom first.
declare -A state  # unset: not met, 1: on the path, 2: done
path=()
order=()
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
    order+=("$from")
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

for folder in "${folders[@]}"; do
    [[ -z ${state[$folder]:-} ]] && visit "$folder"
done
echo "check-layers: the ${#folders[@]} folders under src/ form layers, bottom first: ${order[*]}"
