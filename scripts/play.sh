#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine and starts the game in its
# asset folder (the game reads its files from the working directory).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build/play" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cd "$root/assets"
exec "$root/build/play/game/tarvolune"
