#!/usr/bin/env bash
# Copies Debian's Box2D source tree (unpacked by apt-get source box2d) to DEST and applies the
# patches beside this script. A DEST patched with the same patches is left as it is.
# Usage: patched_tree.sh SOURCE_TREE DEST
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: patched_tree.sh SOURCE_TREE DEST" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source_tree=$1 dest=$2
patches=("$here"/*.patch)
stamp=$(cat "${patches[@]}" | sha256sum | cut -d' ' -f1)
[ "$(cat "$dest/.quorvale-patches" 2>/dev/null)" = "$stamp" ] && exit 0
rm -rf "$dest" "$dest.tmp"
mkdir -p "$(dirname "$dest")"
cp -a "$source_tree" "$dest.tmp"
for p in "${patches[@]}"; do
    patch -s -d "$dest.tmp" -p1 <"$p"
done
echo "$stamp" >"$dest.tmp/.quorvale-patches"
mv "$dest.tmp" "$dest"
