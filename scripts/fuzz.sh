#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own folder and runs each in turn:
#   scripts/fuzz.sh [SECONDS] [TARGET ...]    (default 60 seconds for each target)
# The targets: save_decoder, table_reader, settings, deep_link (default: all of them).
# Exits non-zero when a fuzzer finds a crash; the crashing input is left in the build
# folder (build-fuzz/crash-*). QM_FUZZ_JOBS sets the build's jobs (default: all cores).
set -euo pipefail

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_decoder table_reader settings deep_link)
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_SANITIZE=ON \
  -DQM_TESTS=OFF -DQM_BENCH=OFF -DQM_WINDOW=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}" -j "${QM_FUZZ_JOBS:-$(nproc)}"

# Work on copies of the seeds so new inputs stay out of the source tree. The targets'
# scratch files (a settings file, the attribution record) go to memory when it can hold
# them: rewriting a file on disk at every run waits for the disk.
work="$(mktemp -d)"
scratch="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work" "$scratch"' EXIT

cd "$build"
for target in "${targets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/$target"/* "$corpus"/
  dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  echo "== $target: $seconds s"
  # The targets' own console lines (a table's notes) would drown the fuzzer's report;
  # the sanitizers still report on the fuzzer's output.
  TMPDIR="$scratch" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "./fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=2 "${dict[@]}" -print_final_stats=1 "$corpus"
done
