#!/usr/bin/env bash
# The phones' processor, run by hand: cross-builds `zavudu-drive` for 64-bit Arm (the preset
# `arm64`), plays a seeded campaign with it under qemu's user mode and the same campaign with the
# release build of this machine, and compares the two data folders file by file, byte for byte.
# It prints a line for each file of the save and the two summaries, and fails when they differ.
#
#   scripts/arm64.sh              # 3 levels on seed 7331
#   scripts/arm64.sh 10 7331      # LEVELS SEED
#
# This machine gets only the cross compiler and qemu. The arm64 libraries (the `-dev` packages that
# scripts/packages.txt names for the game, the tools and the tests) and what they need are fetched
# by apt for arm64 with a state of its own in build/arm64/apt, from this machine's own sources, and
# unpacked into build/arm64/sysroot: no library or header of this machine changes. BUILD_JOBS sets how many compilers run at once.
# Both runs use the package that the release build cooked, as every phone gets the same one.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/common.sh

levels=${1:-3}
seed=${2:-7331}
if [[ ! $levels =~ ^[0-9]+$ || ! $seed =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/arm64.sh [LEVELS [SEED]]" >&2
  exit 2
fi
cross=$PWD/build/arm64
sysroot=$cross/sysroot

# arm64_apt ARGS...: apt for arm64 alone, with its own lists, cache and (empty) record of what is
# installed, so it neither sees nor changes this machine's packages.
arm64_apt() {
  local state=$cross/apt
  mkdir -p "$state/lists/partial" "$state/archives/partial"
  touch "$state/status"
  apt-get -o Dir::State="$state" -o Dir::State::Lists="$state/lists" \
    -o Dir::State::status="$state/status" -o Dir::Cache="$state" \
    -o Dir::Cache::Archives="$state/archives" -o APT::Architecture=arm64 \
    -o APT::Architectures::=arm64 "$@"
}

# Unpacks the arm64 builds of the libraries, and all they depend on, into the sysroot, once for
# each list of packages.
make_sysroot() {
  local libraries
  libraries=$(sed -n '/^# The game/,/^# Fuzzing/{s/#.*//;p}' scripts/packages.txt | tr ' ' '\n' |
    grep -- '-dev$' | sort)
  [[ -f $sysroot/.packages && $(<"$sysroot/.packages") == "$libraries" ]] && return
  echo "arm64: fetching $(wc -w <<<"$libraries") libraries and what they need into $sysroot"
  rm -rf "$sysroot" "$cross/apt/archives"
  arm64_apt update -qq
  # shellcheck disable=SC2086 # one package a word
  arm64_apt install -qq -y --download-only --no-install-recommends $libraries >/dev/null
  local deb
  for deb in "$cross"/apt/archives/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  relative_links
  rm -rf "$cross/apt/archives"
  echo "$libraries" >"$sysroot/.packages"
}

# The packages' links are absolute, made for a system whose root is the sysroot: each points
# within it instead, for the linker and for qemu, which both follow them from this machine's root.
relative_links() {
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    [[ $target == /* ]] || continue
    ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
  done < <(find "$sysroot" -type l -print0)
}

# play NAME DRIVE...: the seeded campaign, played by that command in a fresh data folder named NAME;
# prints its time and result.
play() {
  local name=$1
  shift
  local started=$SECONDS summary
  rm -rf "${runs:?}/$name"
  "$@" campaign --levels "$levels" --seed "$seed" --data-dir "$runs/$name" >"$runs/$name.log" 2>&1 ||
    true
  summary=$(tail -n 1 "$runs/$name.log")
  # What the wall clock and the machine decide is no part of the game's result.
  sed -E 's/"(frame_ms_p99|first_screen_wall_ms|peak_rss_mb)":[^,}]*,?//g' <<<"$summary" \
    >"$runs/$name.summary"
  echo "$name: played in $((SECONDS - started)) s: $summary"
}

# as_here FILE: the arm64 run's FILE with the device's model, which the analytics events carry
# ("Desktop aarch64"), written as this machine's.
as_here() {
  sed "s/Desktop aarch64/Desktop $(uname -m)/g" "$runs/arm64/$1"
}

# compare: a line for each file that either run left, and the summaries; fails when any differs.
compare() {
  local file result differences=0
  while IFS= read -r file; do
    if [[ ! -f $runs/x86-64/$file ]]; then
      result="only on arm64"
    elif [[ ! -f $runs/arm64/$file ]]; then
      result="only on x86-64"
    elif cmp -s "$runs/x86-64/$file" "$runs/arm64/$file"; then
      result=equal
    elif cmp -s "$runs/x86-64/$file" <(as_here "$file"); then
      result="equal but for the device's model"
    else
      result="differs from byte $({ cmp "$runs/x86-64/$file" <(as_here "$file") || true; } |
        sed -n 's/.* byte \([0-9]*\).*/\1/p')"
    fi
    [[ $result == equal* ]] || ((++differences))
    printf '%-64s %s\n' "$file" "$result"
  done < <(cd "$runs" && find x86-64 arm64 -type f -printf '%P\n' | sort -u)
  if cmp -s "$runs/x86-64.summary" "$runs/arm64.summary"; then
    echo "summaries: equal"
  else
    echo "summaries: differ"
    ((++differences))
  fi
  echo "arm64: $levels levels on seed $seed: $differences differences"
  ((differences == 0))
}

install_packages
install_packages g++-aarch64-linux-gnu qemu-user
make_sysroot
started=$SECONDS
build release zavudu-drive >/dev/null
build arm64 zavudu-drive >/dev/null
echo "arm64: built in $((SECONDS - started)) s"

runs=$cross/runs
mkdir -p "$runs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
play x86-64 build/release/bin/zavudu-drive
play arm64 nice qemu-aarch64 -L "$sysroot" "$cross/bin/zavudu-drive"
compare
