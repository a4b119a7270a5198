#!/usr/bin/env bash
# Builds the game and starts it, passing the arguments on. PRESET=dev adds the developer console.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
preset=${PRESET:-release}
(
  cd "$root"
  source scripts/common.sh
  install_packages
  build "$preset" zavudu
)
exec "$root/build/$preset/bin/zavudu" "$@"
