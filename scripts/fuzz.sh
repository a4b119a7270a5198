#!/usr/bin/env bash
# Coverage-guided fuzzing of every reader of outside input. Builds the `fuzz` preset (clang-19 and
# libFuzzer, with AddressSanitizer and UBSan) and the release package, whose files seed the corpora
# beside fuzz/seeds/, then runs each fuzzer of fuzz/ for SECONDS seconds (60 by default), JOBS at a
# time (every core by default). It prints one line per fuzzer, with its executions and coverage,
# and fails when any of them finds something: the input that did it lies in build/fuzz-runs/NAME/
# beside the fuzzer's log. The corpora grow in build/fuzz-runs/corpus/ from run to run.
#
#   scripts/fuzz.sh          # a minute each
#   scripts/fuzz.sh 600      # ten minutes each
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/common.sh
install_packages

seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
build fuzz fuzzers >/dev/null
build release content >/dev/null
runs=$PWD/build/fuzz-runs
package=$PWD/build/release/package
deploy=$(ls "$package"/prod/deploy/*/deploy_*__*.amf3 | head -n 1)
export ZAVUDU_FUZZ_DEPLOY=$deploy ZAVUDU_FUZZ_PACKAGE=$package

# seed NAME FILE...: adds the files to NAME's corpus, once.
seed() {
  local name=$1
  shift
  mkdir -p "$runs/corpus/$name"
  cp -n "$@" "$runs/corpus/$name/" 2>/dev/null || true
}

# The package's own files of each kind, and the committed seeds of what it holds none of.
seed deploy "$deploy"
seed language "$package"/prod/deploy/*/deploy_*_??.amf3
seed bundle $(find "$package/content" -path '*/bundle/*' -size -300k | head -n 20)
seed scale_table "$package"/content/scale_table/file/*
seed model $(find "$package/resources" -name '*.glb' -size -300k | head -n 10)
seed json $(find data -name '*.json' -size -20k | head -n 40)
for folder in fuzz/seeds/*/; do
  seed "$(basename "$folder")" "$folder"*
done
for name in tree_patch save legacy_save key_value version_info; do mkdir -p "$runs/corpus/$name"; done

# fuzz NAME: one fuzzer's run and its line.
fuzz() {
  local name=$1
  local log=$runs/$name
  rm -rf "$log" && mkdir -p "$log"
  local result=clean options=() sanitizer=${ASAN_OPTIONS:-}
  # The system's picture library leaks a few bytes on some broken SVG files, below any frame that
  # the leak checker could name; the downloads' own leaks show in the other fuzzers and the tests.
  # Neither the fuzzer's check after each input nor the sanitizer's at exit looks for them there.
  if [[ $name == remote_file ]]; then
    options+=(-detect_leaks=0)
    sanitizer=${sanitizer:+$sanitizer:}detect_leaks=0
  fi
  (cd "$log" && ASAN_OPTIONS=$sanitizer "$root/build/fuzz/bin/fuzz-$name" \
    -max_total_time="$seconds" "${options[@]}" \
    -rss_limit_mb=4096 -timeout=25 -print_final_stats=1 "$runs/corpus/$name" >"$log/log.txt" 2>&1) ||
    result=finding
  local runs_done cov
  runs_done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log/log.txt" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log/log.txt" | tail -n 1)
  printf '%-13s %s, %s executions, %s\n' "$name" "$result" "${runs_done:-?}" "${cov:-no coverage}"
}
export -f fuzz
export root=$PWD runs seconds

started=$SECONDS
ls build/fuzz/bin | sed -n 's/^fuzz-//p' | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'fuzz {}' |
  tee "$runs/summary.txt"
findings=$(grep -c ' finding,' "$runs/summary.txt" || true)
echo "fuzz: $(wc -l <"$runs/summary.txt") fuzzers, $seconds s each, in $((SECONDS - started)) s:" \
  "$findings with a finding"
((findings == 0))
