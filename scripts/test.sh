#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine and runs every test: the
# desktop build, the same under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the handheld (device input) build's own end-to-end tests.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TARVOLUNE_TEST_PACKAGES=1
# SDL's own libraries keep a few allocations until exit; only our leaks count.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
  local name="$1" dir="$2"
  shift 2
  echo "== $name"
  ctest --test-dir "$dir" --output-on-failure -j2 "$@"
}

"$root/scripts/setup.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "desktop build" "$root/build/test"
if [[ -f "$root/build/test/test-output/bench-short.txt" ]]; then
  cat "$root/build/test/test-output/bench-short.txt"
fi

"$root/scripts/setup.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTARVOLUNE_SANITIZE=ON
run_suite "sanitizers" "$root/build/sanitize"

"$root/scripts/setup.sh" "$root/build/device" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLUNE_DEVICE_INPUT=ON
run_suite "device build" "$root/build/device" -L device
