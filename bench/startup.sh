#!/usr/bin/env bash
# Start-up time: from exec to the first presented frame, headless and in a window under Xvfb.
# The game reports the moment of its first frame when MEADOW_REPORT_STARTUP is set.
set -euo pipefail
game="${1:?usage: bench/startup.sh GAME_BINARY}"
runs="${STARTUP_RUNS:-10}"

measure() {
    local label="$1"; shift
    local total=0 i start end ms
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        MEADOW_REPORT_STARTUP=1 "$@" --quit-after 0 --data-dir "$(mktemp -d)" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        total=$((total + ms))
    done
    echo "startup ($label): $((total / runs)) ms from exec to exit after the first frame, mean of $runs runs on $(nproc) cores"
}

measure headless "$game" --headless
if command -v xvfb-run >/dev/null 2>&1; then
    # Xvfb's own start is outside the game's start-up; time the game inside one server.
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$(declare -f measure); runs=$runs; measure window $game"
fi
