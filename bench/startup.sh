#!/usr/bin/env bash
# Start-up time: from exec to the first presented frame, headless and in a window under Xvfb.
# The game prints "first frame presented after N ms" when MEADOW_REPORT_STARTUP is set.
set -euo pipefail
game="${1:?usage: bench/startup.sh GAME_BINARY}"
runs="${STARTUP_RUNS:-10}"

measure() {
    local label="$1"; shift
    local total=0 i ms
    for ((i = 0; i < runs; i++)); do
        ms=$(MEADOW_REPORT_STARTUP=1 "$@" --quit-after 0 --data-dir "$(mktemp -d)" 2>/dev/null |
             sed -n 's/^first frame presented after \([0-9]*\) ms$/\1/p')
        [[ -n "$ms" ]] || { echo "startup ($label): the game reported no first frame"; return 1; }
        total=$((total + ms))
    done
    echo "startup ($label): $((total / runs)) ms from exec to the first presented frame, mean of $runs runs on $(nproc) cores"
}

measure headless "$game" --headless
if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$(declare -f measure); runs=$runs; measure window $game"
fi
