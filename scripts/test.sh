#!/usr/bin/env bash
# Builds the game with its tests and runs them. QM_SANITIZE=1 builds with AddressSanitizer
# and UndefinedBehaviorSanitizer (in build/asan instead of build/test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh "${QM_SETUP:-test}"
if [ "${QM_SANITIZE:-0}" = 1 ]; then
  dir=build/asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
else
  dir=build/test
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)" --timeout 600
