#!/usr/bin/env bash
# Checks the layering of the house: game code never includes SDL or Box2D, the engine never
# includes the game or the app, and every library folder includes only from the folders it builds
# on, as the build declares them (LAYERS, written by CMake at configure time).
# usage: tools/check_layers.sh LAYERS
set -euo pipefail
cd "$(dirname "$0")/.."
layers=${1:?usage: tools/check_layers.sh build/<preset>/layers.txt}
[ -r "$layers" ] || { echo "check_layers: cannot read $layers (configure a preset first)" >&2; exit 2; }

git ls-files --cached --others --exclude-standard 'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' | awk -v layers="$layers" '
    BEGIN {
        while ((getline line < layers) > 0) {
            n = split(line, parts, " ")
            folder = parts[1]
            folders[folder] = 1
            for (i = 2; i <= n; i++) allowed[folder, parts[i]] = 1
        }
    }
    # The library a path belongs to: the longest declared folder that holds it.
    function owner(path,    dir, best) {
        dir = path
        while (sub(/\/[^\/]*$/, "", dir)) {
            if (dir in folders) return dir
        }
        return ""
    }
    function fail(message) { print FILENAME_ ": " message; failures++ }
    {
        FILENAME_ = $0
        from = owner($0)
        while ((getline text < $0) > 0) {
            if (text !~ /^[ \t]*#[ \t]*include/) continue
            if (match(text, /[<"](SDL[^">]*|box2d\/[^">]*)[">]/) && $0 ~ /^game\//) {
                fail("includes " substr(text, RSTART + 1, RLENGTH - 2) ": game code uses SDL and Box2D only through engine/")
                continue
            }
            if (!match(text, /"(engine|game|app)\/[^"]+"/)) continue
            target = substr(text, RSTART + 1, RLENGTH - 2)
            if ($0 ~ /^engine\// && target !~ /^engine\//) {
                fail("includes " target ": the engine never includes the game or the app")
                continue
            }
            to = owner(target)
            if (to == "" || to == from || (from, to) in allowed) continue
            fail("includes " target ": " from " does not build on " to)
        }
        close($0)
    }
    END {
        if (failures) {
            print failures " include(s) break the layering; see game/CMakeLists.txt for what each folder builds on"
            exit 1
        }
    }
' >&2
