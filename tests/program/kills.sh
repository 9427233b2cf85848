# A game that is killed starts again, and has lost no level.
source "$(dirname "$0")/common.sh"

tools/kill-rounds 3 "$drive"
