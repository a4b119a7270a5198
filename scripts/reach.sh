#!/usr/bin/env bash
# Shows what play reaches. Builds the game with line counting (presets `coverage` and, for the
# developer console and the sandbox store, `coverage-dev`), plays it with zavudu-drive, and prints
# for each folder of src/ the share of lines that ran, then every file and function that play never
# entered; what scripts/reach-dark.txt explains is listed apart. A tool to run by hand, not a test.
#
# Nothing is kept in the source tree: the counts lie beside the objects in build/coverage*/, and
# the runs' logs, pictures and data folders, the host's deploy and the report (report.txt,
# coverage.json) in build/reach/. JOBS=N sets how many compilers and players run at once (default:
# every core).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/common.sh
install_packages

jobs=${JOBS:-$(nproc)}
out=build/reach
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
export MESA_SHADER_CACHE_DISABLE=true

# Builds a preset's drive and host, and forgets every count: the last run's, which would not fit
# objects made anew, and the cooker's at build time.
build_counting() {
  local preset=$1
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  find "build/$preset" -name '*.gcda' -delete
  cmake --build --preset "$preset" --parallel "$jobs" --target zavudu-drive zavudu-host
  find "build/$preset" -name '*.gcda' -delete
  # The notes of an object that the build no longer makes name a source that may be gone, which
  # would stop gcovr.
  ninja -C "build/$preset" -t cleandead >/dev/null
  find "build/$preset" -name '*.gcno' | while read -r notes; do
    [[ -f ${notes%.gcno}.o ]] || rm "$notes"
  done
}

# play NAME PRESET SCENARIO [ARGS...]: one run of the drive, logged to logs/NAME.log. Runs whose
# names share the part before a dot ("boot.1", "boot.2") share a data folder, as later starts.
play() {
  local name=$1 preset=$2
  shift 2
  mkdir -p "$out/data/${name%%.*}"
  if "build/$preset/bin/zavudu-drive" "$@" --data-dir "$out/data/${name%%.*}" \
    >"$out/logs/$name.log" 2>&1; then
    echo "played $name: $(tail -n 1 "$out/logs/$name.log" | cut -c 1-160)"
  else
    echo "reach: $name failed, see $out/logs/$name.log" >&2
  fi
}

# Programs that serve the play, whose own counts are not play, count into a folder nobody reads.
uncounted() { GCOV_PREFIX="$PWD/$out/uncounted" "$@"; }

# The tour, drawn; the first start, then a later one that remembers the consent.
play_tour() { play tour coverage tour --shots "$out/shots/tour"; }
play_boot() { play boot.1 coverage boot; play boot.2 coverage boot; }
play_campaign() { play campaign coverage campaign --levels 30 --frames 90000; }
play_monkeys() {
  for seed in 11 12 13; do play "monkey-$seed" coverage monkey --seed "$seed" --frames 40000; done
}
play_crowds() { play crowd-30 coverage crowd --mobs 30; play crowd-300 coverage crowd --mobs 300; }
play_loads() { play loads coverage loads --levels 40; }
# A boss that gets away: the campaign up to the meadow's boss level, where the player only watches.
play_escape() { play escape.1 coverage campaign --levels 3; play escape.2 coverage escape; }
# The developer console, twice on one folder: the second run finds what the first one saved.
play_console() { play console.1 coverage-dev console; play console.2 coverage-dev console; }
# The settings demo, started on its own in place of the game, once in each build: the headers of its
# controls have lines to count in the release build alone.
play_settings_demo() {
  play settings-demo coverage settings_demo
  play settings-demo-dev coverage-dev settings_demo
}
# The tour of a development build, which also buys the pass through the sandbox store and claims
# its daily reward.
play_dev_tour() { play dev-tour coverage-dev tour; }

# serve ROOT: starts zavudu-host on ROOT/hosting with its inbox in ROOT/inbox, stopped when the
# run that called it ends, and sets the caller's `url` to its address.
serve() {
  local root=$1
  # Started itself, not through `uncounted`, so that `$!` is the host and not a shell around it,
  # which the trap would stop and leave the host running.
  GCOV_PREFIX="$PWD/$out/uncounted" build/coverage/bin/zavudu-host --port 0 --root "$root/hosting" \
    --inbox "$root/inbox" >"$root/host.out" 2>&1 &
  local host=$!
  trap "kill $host 2>/dev/null" EXIT
  until [[ -s $root/host.out ]]; do
    kill -0 "$host" 2>/dev/null || { echo "reach: the host did not start" >&2 && return 1; }
    sleep 0.2
  done
  url=$(head -n 1 "$root/host.out")
}

# A host that serves a newer deploy than the package: the first start learns of it, the next one
# loads it from the host and plays on it.
play_server() {
  local root=$out/server url
  rm -rf "$root" && mkdir -p "$root/hosting" "$root/inbox"
  serve "$root" || return
  cp -r data "$root/data"
  python3 - "$root/data/content.json" "$url" <<'EOF'
import json, os, sys
path, url = sys.argv[1:]
content = json.load(open(path))
old = content["version"]
major, minor, patch = old.split(".")
content["version"] = f"{major}.{minor}.{int(patch) + 1}"
content.setdefault("versionInfo", {})["content_urls"] = [url]
json.dump(content, open(path, "w"), indent=2)
# The live version's tree patch goes along with it, so that each level scene applies it.
patches = os.path.join(os.path.dirname(path), "patches")
if os.path.exists(os.path.join(patches, old + ".json")):
    os.rename(os.path.join(patches, old + ".json"),
              os.path.join(patches, content["version"] + ".json"))
EOF
  if ! uncounted build/coverage/bin/zavudu-cook build --data "$root/data" --out "$root" \
    --cache "$root/cook-cache" >"$out/logs/server-cook.log" 2>&1; then
    echo "reach: the new deploy did not cook, see $out/logs/server-cook.log" >&2 && return
  fi
  play server.1 coverage boot --server "$url"
  play server.2 coverage campaign --levels 3 --server "$url"
}

# A start whose servers refuse every connection, as a player without a network meets them: the
# version check walks through its retry delays, gives up and raises its error report, which ends
# the drive's run (it takes any report as a failure), so here that report is the expected end.
play_refused() {
  local port log=$out/logs/refused.log
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$out/data/refused"
  build/coverage/bin/zavudu-drive boot --server "http://127.0.0.1:$port" \
    --data-dir "$out/data/refused" >"$log" 2>&1 || true
  if grep -q "retry 5 url:" "$log" && grep -q "UNABLE_TO_CHECK_VERSION" "$log"; then
    echo "played refused: retried, then reported the unreachable version check"
  else
    echo "reach: refused did not retry and report, see $log" >&2
  fi
}

# The language changed to the second one during a wave, which the game takes once the wave is won.
play_language() { play language coverage language; }

# A start that cannot load a deploy: the host names a newer version whose content file it lacks,
# on a device that has no deploy it may play, so start-up stops with its dialog, and Retry stops
# it again.
play_stop() {
  local root=$out/stop url
  rm -rf "$root" && mkdir -p "$root/hosting" "$root/inbox" "$out/data/stop"
  echo '{"deploy": "1.0.1", "deploy_min": "1.0.1"}' >"$root/hosting/versions.info"
  echo '{"OnlineChecker_hasActualDeploy": 0, "OnlineChecker_lastClientVersion": "1.0.0.1"}' \
    >"$out/data/stop/preferences.json"
  serve "$root" || return
  play stop coverage stop --server "$url"
}

started=$SECONDS
build_counting coverage
build_counting coverage-dev
rm -rf "$out" && mkdir -p "$out/logs"

running=0
for run in play_tour play_dev_tour play_settings_demo play_campaign play_monkeys play_server \
  play_crowds play_loads play_boot play_console play_refused play_language play_stop play_escape; do
  if ((running >= jobs)); then
    wait -n || true
    ((running--))
  fi
  $run &
  ((++running))
done
wait

# gcovr leaves its working files in the folder it runs in while it reads the counts.
root=$PWD
(cd "$out" && gcovr --root "$root" --filter "$root/src/" --json coverage.json -j "$jobs" \
  "$root/build/coverage" "$root/build/coverage-dev")
python3 scripts/reach_report.py "$out/coverage.json" scripts/reach-dark.txt | tee "$out/report.txt"
echo "reach: $((SECONDS - started)) s, the report is in $out/report.txt"
