#!/usr/bin/env bash
# Random play at scale, run by hand: the monkey plays the development build (sanitizers on) for
# FRAMES frames on each seed of SEEDS, a few seeds at a time, each in a fresh data folder. It prints
# one line per seed as it ends (seed, result, frames, levels won and lost, the first finding) and
# then the totals, and fails when any seed found something.
#
#   scripts/soak.sh 501-520 100000      # seeds 501 to 520
#   scripts/soak.sh 77,90,1234 250000   # three chosen seeds
#
# JOBS sets how many games run at once (3); each run's output stays in SOAK_LOGS (a new temporary
# folder by default), where a finding's log tells what led to it. Build nothing in the dev preset
# while it runs: the games read its cooked package as they play, and a new cook mid-run shows them
# content that their program does not know.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

if (($# != 2)); then
  echo "usage: scripts/soak.sh SEEDS FRAMES   (SEEDS: 501-520, or 77,90,1234)" >&2
  exit 2
fi

# The seeds of a list such as "5,9-12", one a line.
expand_seeds() {
  local part
  for part in ${1//,/ }; do
    if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
      seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    elif [[ $part =~ ^[0-9]+$ ]]; then
      echo "$part"
    else
      echo "scripts/soak.sh: not a seed or a range of seeds: $part" >&2
      return 1
    fi
  done
}

# The value of a number or text field of the drive's summary line.
field() {
  sed -n "s/.*\"$1\":\(\"\([^\"\\\\]\|\\\\.\)*\"\|[^,}]*\).*/\1/p" <<<"$2" | tr -d '"'
}

# Plays one seed and prints its line.
soak_seed() {
  local seed=$1 log="$SOAK_LOGS/seed-$1"
  mkdir -p "$log"
  build/dev/bin/zavudu-drive monkey --seed "$seed" --frames "$FRAMES" --data-dir "$log/data" \
    >"$log/out.txt" 2>"$log/log.txt" || true
  local last
  last=$(tail -n 1 "$log/out.txt")
  local result="finding"
  [[ $(field passed "$last") == true ]] && result="clean"
  [[ -n $last ]] || last='{"failure":"no summary: the game crashed (see its log)"}'
  printf 'seed %s: %s, %s frames, won %s, lost %s%s\n' "$seed" "$result" \
    "$(field frames "$last")" "$(field won "$last")" "$(field lost "$last")" \
    "$(f=$(field failure "$last"); [[ -n $f ]] && echo ", $f")"
}

seeds=$(expand_seeds "$1")
export FRAMES=$2
[[ $FRAMES =~ ^[0-9]+$ ]] || { echo "scripts/soak.sh: FRAMES is a number" >&2; exit 2; }
export SOAK_LOGS=${SOAK_LOGS:-$(mktemp -d -t zavudu-soak-XXXXXX)}
mkdir -p "$SOAK_LOGS"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
source scripts/common.sh
build dev zavudu-drive >/dev/null
export -f soak_seed field

echo "Logs in $SOAK_LOGS"
started=$SECONDS
xargs -P "${JOBS:-3}" -I{} bash -c 'soak_seed {}' <<<"$seeds" | tee "$SOAK_LOGS/summary.txt"
count=$(wc -l <"$SOAK_LOGS/summary.txt")
findings=$(grep -c ': finding' "$SOAK_LOGS/summary.txt" || true)
frames=$(awk -F', ' '{ sum += $2 } END { print sum + 0 }' "$SOAK_LOGS/summary.txt")
echo "$count seeds, $frames frames in $((SECONDS - started)) s: $findings with a finding"
((findings == 0))
