# For the tests of the real program. Each is called with the build folder.
set -euo pipefail
shopt -s inherit_errexit

game=$1/vunkel
drive=$1/vunkel-drive
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
