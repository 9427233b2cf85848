# One service out of order at a time, in a launch that plays a level with the publisher's ads on: nothing reaches the
# engine's guard, the game gets to the end, and every other service writes just what it writes with none out of order.
source "$(dirname "$0")/common.sh"

# The section of the services file, the service's name in the log, the file that is its own, and, for an ad network,
# an ad of the other network that is still paid for. Without its ads, the lines of ads may differ.
outages=(
    'analytics analytics analytics.jsonl -'
    'notifications notification notifications.json -'
    'attribution attribution attribution.jsonl -'
    'fetch remote-configuration - -'
    'consent_form consent - -'
    'review review - -'
    'social social - -'
    'mediation mediation - Admob_AOA'
    'ad_network ad-network - Max_Banner'
)
files=(analytics.jsonl attribution.jsonl notifications.json)
ads='"event":"(af_)?(ad_|inters_|rewarded_)'

# The first launch gathers consent, fetches the remote values and decides that the player is a paid one, so that the
# second finds them saved, as most launches do.
"$drive" --no-render --services examples/publisher.json --data-dir "$scratch/first" - >/dev/null <<'EOF'
wait 8
tap ConsentForm.btnAccept
until FullScreenCard.btnClose
wait 3
close-ad
until SceneSelectMode._btn1
EOF

# launch NAME SERVICES plays a level in a second launch, and keeps what the services wrote in $scratch/NAME.
launch() {
    cp -r "$scratch/first" "$scratch/$1"
    rm "$scratch/$1"/{analytics.jsonl,attribution.jsonl,vunkel.log}
    "$drive" --no-render --services "$2" --data-dir "$scratch/$1" - >/dev/null <<'EOF' || fail "$1: the level could not be played"
wait 7
close-ad
tap SceneSelectMode._btn1
solve
tap PopupLevelComplete.btnNext
wait 20
EOF
}

# lines NAME FILE [PATTERN] are the file's lines, without those that match.
lines() {
    grep -Ev "${3:-^$}" "$scratch/$1/$2" || true
}

launch none examples/publisher.json
grep -q '"event":"inters_displayed"' "$scratch/none/analytics.jsonl" || fail "no interstitial showed"

for outage in "${outages[@]}"; do
    read -r section service own paidAd <<<"$outage"
    sed "1s/{/{\"$section\": {\"throws\": true},/" examples/publisher.json >"$scratch/$section.json"
    launch "$section" "$scratch/$section.json"
    grep -q "error: The $service SDK failed in " "$scratch/$section/vunkel.log" || fail "$section: nothing failed"

    skipped='^$'
    if [[ $paidAd != - ]]; then
        skipped=$ads
        grep -q "\"ad_type\":\"$paidAd\"" "$scratch/$section/analytics.jsonl" || fail "$section: no $paidAd was paid for"
    fi
    for file in "${files[@]}"; do
        [[ $file != "$own" ]] || continue
        cmp -s <(lines none "$file" "$skipped") <(lines "$section" "$file" "$skipped") ||
            fail "$section: $file differs from that of a launch without failures"
    done
done
