#!/usr/bin/env bash
# Builds everything and runs every test in both presets. The arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/common.sh
install_packages
for preset in release dev; do
  build "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
