#!/usr/bin/env bash
# Builds the save decoder fuzz target with clang in its own folder and runs it.
#   scripts/fuzz.sh [SECONDS]    (default 60)
# Exits non-zero when the fuzzer finds a crash; the crashing input is left in the build
# folder (build-fuzz/crash-*).
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_SANITIZE=ON \
  -DQM_TESTS=OFF -DQM_BENCH=OFF -DQM_WINDOW=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target save_decoder_fuzz -j "$(nproc)"

# Work on a copy of the seeds so new inputs stay out of the source tree.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/save_decoder/* "$corpus"/

cd "$build"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ./fuzz/save_decoder_fuzz -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/save_decoder.dict" -print_final_stats=1 "$corpus"
