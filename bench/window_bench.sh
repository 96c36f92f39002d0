#!/usr/bin/env bash
# CPU time per frame of the game in a window, on a virtual display (Mesa's software
# renderer when there is no graphics card). Options go to window_bench.py, for example:
#   bench/window_bench.sh --size 1080x1920 --screen merge --runs 5
set -euo pipefail
cd "$(dirname "$0")/.."
exec xvfb-run -a -s "-screen 0 1280x2000x24" python3 bench/window_bench.py "$@"
