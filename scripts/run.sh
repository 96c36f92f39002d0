#!/usr/bin/env bash
# Builds and starts the game: a window when there is a display, otherwise a headless run of
# the first minutes of play that prints what the player would see. Options are passed on
# to quellmark (see ./build/release/src/quellmark --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quellmark
exec ./build/release/src/quellmark "$@"
