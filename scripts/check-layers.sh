#!/bin/bash
# Checks that includes point downward, and that the game reaches the outside only through the engine.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src" || exit 2

status=0

# forbid RULE PATTERN [GREP OPTION...] FOLDER...: prints the lines that break the rule.
forbid() {
    grep -rnE "${@:2}"
    case $? in
        0) echo "^ $1" && status=1 ;;
        1) ;;
        *) exit 2 ;;
    esac
}

top='play|popups|screens|AppDelegate'
game=(model text platform ui play popups screens AppDelegate.cpp AppDelegate.h)

forbid "The engine knows nothing of the game." "#include \"(model|text|platform|ui|$top)" engine
forbid "These folders call upward only from the files named in $0." "#include \"(ui|$top)" \
    --exclude={GameManagerNavigation,GameManagerMeters,PlayerFeedback}.cpp model text platform
forbid "Widgets call upward only through Destinations.cpp." "#include \"($top)" --exclude=Destinations.cpp ui
forbid "The library includes nothing of the tests or tools." '#include "(support/|bake/|\.\./)' .

forbid "Backends are the engine's business." '#include [<"](SDL|GL|EGL|curl/|sqlite3|engine/backends/)' "${game[@]}"
forbid "Time comes from wallClock()." '<chrono>|\b(gettimeofday|clock_gettime)\b|\btime\((nullptr|0|&)' "${game[@]}"
forbid "Chance comes from rng()." '<random>|\b(s?rand|random_device)\b' "${game[@]}"
forbid "Nodes are held by RefPtr." '\b(retain|release)\(\)' "${game[@]}"

exit $status
