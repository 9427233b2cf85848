# What ./play, ./test and the tools share. Source it; it sets $root.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# install_packages [SECTION] installs those of packages.txt that are missing: the ones above its first [section] that
# the game and its tests need, or those of the section named.
install_packages() {
    local wanted installed missing sudo=
    wanted=$(awk -v want="[${1-}]" '/^\[/ { section = $0; next } !/^(#|$)/ && section == (want == "[]" ? "" : want)' \
        "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...] brings build/PRESET up to date.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
