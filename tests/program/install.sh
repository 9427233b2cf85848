# An installed desktop entry starts the program that was installed with it, from a folder that need not be on PATH.
source "$(dirname "$0")/common.sh"

prefix="$scratch/my games"
cmake --install "$1" --prefix "$prefix" >/dev/null
entry=$(grep '^Exec=' "$prefix/share/applications/vunkel.desktop")
[[ $entry == "Exec=\"$prefix/bin/vunkel\"" ]] || fail "the desktop entry has $entry"
[[ $("$prefix/bin/vunkel" --version) == vunkel* ]] || fail "the installed program does not start"
