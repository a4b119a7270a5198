# Shared by play.sh and test.sh. Source it from the project's root.

# install_packages [PACKAGE...]: installs those that this machine lacks of the packages given, or by
# default of whatever scripts/packages.txt names.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local package missing=() as_root=() wanted=("$@")
  ((${#wanted[@]})) || read -r -d '' -a wanted < <(sed 's/#.*//' scripts/packages.txt) || true
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: with BUILD_JOBS compilers at once, by default one for each core.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "${BUILD_JOBS:-$(nproc)}" --target "${@:-all}"
}
