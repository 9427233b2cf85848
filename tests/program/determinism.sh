# The same seed and script give the same events and the same picture, and another seed does not.
source "$(dirname "$0")/common.sh"

play() {
    mkdir "$scratch/$1"
    printf '%s\n' 'tap ConsentForm.btnAccept' 'monkey 180' "shot $scratch/$1/shot.png" |
        "$drive" --no-render --services examples/publisher.json --seed "$2" --data-dir "$scratch/$1" -
    cat "$scratch/$1"/{analytics.jsonl,attribution.jsonl,shot.png} | cksum
}

first=$(play first 7)
second=$(play second 7)
other=$(play other 8)
[[ $first == "$second" ]] || fail "two runs with one seed differ"
[[ $first != "$other" ]] || fail "the seed changes nothing"
