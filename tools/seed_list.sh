#!/usr/bin/env bash
# Expands a list of seeds such as 1-16 or 3,7,11 or 1-4,9 into one seed per line.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: seed_list.sh LIST (e.g. 1-16 or 3,7,11)" >&2; exit 2; }
IFS=, read -ra parts <<<"$1"
for part in "${parts[@]}"; do
    if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -le "${BASH_REMATCH[2]}" ]; then
        seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    elif [[ $part =~ ^[0-9]+$ ]]; then
        echo "$part"
    else
        echo "seed_list.sh: '$part' is neither a seed nor a range FIRST-LAST" >&2
        exit 2
    fi
done
