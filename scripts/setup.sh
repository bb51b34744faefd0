#!/usr/bin/env bash
# Installs what the game needs on Debian (12 or newer) and builds it.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake options...]
# Set TARVOLUNE_TEST_PACKAGES=1 to also install what the tests need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift

packages=(g++ cmake make pkg-config libsdl1.2-dev libsdl-mixer1.2-dev)
if [[ "${TARVOLUNE_TEST_PACKAGES:-0}" == 1 ]]; then
  packages+=(libgtest-dev xvfb xauth xdotool x11-apps imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  as_root=()
  if [[ "$(id -u)" != 0 ]]; then as_root=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build_dir" "$@" >/dev/null
cmake --build "$build_dir" -j2
