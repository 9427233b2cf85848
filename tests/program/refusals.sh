# Whatever stops the game or the driver is one line that names the cause, and a status other than 0.
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME=$scratch

refuses() {
    local cause=$1 said status=0
    shift
    said=$("$@" 2>&1) || status=$?
    ((status == 1 || status == 2)) || fail "$* ended with status $status"
    [[ $said == *"$cause"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

refuses --colour "$game" --colour
refuses --size "$game" --size 540by960
refuses 'from 180x320' "$game" --size 90x90
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game"
refuses 'DISPLAY=:97 leads to none' env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:97 "$game"
refuses OpenGL env SDL_VIDEODRIVER=dummy "$game"
export SDL_VIDEODRIVER=offscreen
refuses nowhere.json "$game" --services "$scratch/nowhere.json"
echo '{"platform": "android",' >"$scratch/broken.json"
refuses 'broken.json: parse error' "$game" --services "$scratch/broken.json"
refuses 'line 2' "$drive" --no-render - <<<$'wait 1\nexpect Nothing of the kind'
# Every ad view that shows counts: here the native banner, which the theme picker asks for once the scene has arrived,
# is taller than the mediation's, which showed first.
refuses 'line 5: an ad covers Marks/OverTheShorter' "$drive" --no-render --scene UnderBanners \
    --services tests/content/taller-native-banner.json - \
    <<<$'wait 2\ntap @Arrive\nwait 3\nexpect-uncovered @OverBoth\nexpect-uncovered @OverTheShorter'
refuses Nowhere "$drive" --no-render --scene Nowhere - <<<''
# A scene that lacks a manager which the game looks up plays on, with a warning; a drive fails on it.
refuses 'line 1: No instance of CameraManager' \
    "$drive" --no-render --scene NoCameraManager - <<<'tap SceneSelectMode._btn1'

# An installed game reads the content that was installed with it.
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
echo '{"objects": [' >"$scratch/prefix/share/vunkel/scenes/Loading.json"
refuses scenes/Loading.json "$scratch/prefix/bin/vunkel"
# So does a scene that the game changes to later.
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
rm "$scratch/prefix/share/vunkel/scenes/Krellbin.json"
refuses 'cannot open the scene Krellbin: there is no content file scenes/Krellbin.json' \
    timeout 60 "$scratch/prefix/bin/vunkel"
