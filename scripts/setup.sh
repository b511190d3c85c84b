# shellcheck shell=bash
# What ./run and ./check share: installing the packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# Installs those of packages.txt that this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; going on as if the equivalents of packages.txt were installed." >&2
        return
    fi
    local package missing=()
    while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may well have all that is needed.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2 || fail "The packages could not be installed."
}

# One job for each processor, as long as each has about 600 MB of memory.
job_count() {
    local by_processor by_memory
    by_processor=$(nproc)
    by_memory=$(awk '/^MemAvailable/ { print int($2 / 600000) + 1 }' /proc/meminfo)
    echo $((by_processor < by_memory ? by_processor : by_memory))
}

# build PRESET DIRECTORY [TARGET...]: everything, or only the targets named.
build() {
    local preset=$1 directory=$root/$2
    shift 2
    # Both presets bake the same assets, so the second takes them from the first one's cache.
    export RUDER_BAKE_CACHE=${RUDER_BAKE_CACHE:-$root/.cache/bake}
    [[ -f $directory/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    ninja -C "$directory" -j "$(job_count)" "$@" >&2
}
