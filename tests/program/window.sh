# A real click in a real window starts a level, and a signal quits cleanly, with the progress saved.
if [[ -z ${VUNKEL_HAS_XVFB-} ]]; then
    VUNKEL_HAS_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' bash "$0" "$@"
fi
source "$(dirname "$0")/common.sh"

# The driver knows where the button is.
state=$(printf 'until SceneSelectMode._btn1\nwait 2\nstate\n' | "$drive" --no-render -)
[[ $state =~ _btn1\",\"rect\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+) ]] || fail "no theme button in $state"
x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2))
y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$game" --data-dir "$scratch/data" --size 540x960 >"$scratch/terminal" 2>&1 &
for _ in {1..240}; do
    sleep 0.25
    kill -0 $! || fail "the game ended: $(cat "$scratch/terminal")"
    window=$(xdotool search --onlyvisible --name '^Vunkel$') || continue
    xdotool mousemove --window "$window" "$x" "$y" click 1 || true
    ! grep -qs Level_Start "$scratch/data/analytics.jsonl" || break
done
grep -qs Level_Start "$scratch/data/analytics.jsonl" || fail "the click started no level"

kill -INT $!
wait $! || fail "the game quit with status $?: $(cat "$scratch/terminal")"
[[ ! -s $scratch/terminal ]] || fail "the terminal was not quiet: $(cat "$scratch/terminal")"
grep -qa DataLevel "$scratch"/data/save.db* || fail "the progress was not saved"
! grep 'Exception in' "$scratch/data/vunkel.log" || fail "the engine caught an exception"
