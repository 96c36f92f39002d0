#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
#   scripts/setup.sh build   the game
#   scripts/setup.sh test    the game, the tests and the benchmarks
#   scripts/setup.sh ci      all of the above, plus the fuzzer and the virtual display
# Runs apt-get as root, or through sudo for other users.
set -euo pipefail

what="${1:-build}"
pkgs=(build-essential cmake pkg-config nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
      libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev librsvg2-dev libgl1-mesa-dri
      fonts-noto-cjk)
case "$what" in
  build) ;;
  test) pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev openssl python3) ;;
  ci) pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev openssl python3
             clang libclang-rt-14-dev xvfb xauth) ;;
  *) echo "usage: $0 build|test|ci" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Please install as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
