#!/usr/bin/env python3
"""Kills the real game, many times, while it saves: the store must hold the old or the new values.

Each round starts the game headless on one data folder with a driver script that flips settings and
letter visibility through the screens, as a grown-up would: the music button on the home, then, in the
parent section's write report, the first eight letters one after another, round and round. Every flip
is saved at once. The game is killed (SIGKILL) at a random moment of its run. Then:

  - preferences.json must read as the store's format, and its music flag and eight letter flags must be
    exactly what the flips left after some number of them, counted from the state the round began
    with: nothing torn, nothing mixed, nothing lost that was saved before;
  - the game must start on the folder (a headless run of one frame exits 0) and set nothing aside.

Usage: kill_test.py GAME_BINARY [KILLS] [SEED]        (./meadow kill-test [KILLS] runs it)
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LETTERS = [f"WID_{i:02d}" for i in range(8)]
MUSIC = "IS_GAME_MUSIC"
ROUNDS = 6


def flips_and_script():
    """The order of the flips the script makes, and the script."""
    flips, lines = [], ["advance 1"]
    for _ in range(ROUNDS):
        lines += ["tap SoundButton", "advance 0.1"]
        flips.append(MUSIC)
        # The parent section opens after a two-second hold of its button.
        lines += ["press -570 290", "advance 2.2", "release", "tap ParentSectionContainer/Card/WriteButton",
                  "advance 0.3"]
        for letter in LETTERS:
            lines += [f"tap {letter}/RowBox", "advance 0.05"]
            flips.append(letter)
        lines += ["tap DetailScreen/DetailsBG/BackButton", "tap ParentSectionContainer/Card/CloseButton",
                  "advance 0.3"]
    return flips, "\n".join(lines) + "\n"


def stored_state(folder):
    """The flags on disk (absent ones as their default, on), or an error text."""
    path = os.path.join(folder, "preferences.json")
    if not os.path.exists(path):
        return {key: 1 for key in [MUSIC] + LETTERS}, None
    try:
        with open(path, "rb") as f:
            document = json.loads(f.read().decode("utf-8"))
        values = document["values"]
        if document.get("crayon-meadow-preferences") != 1:
            return None, "not the store's format"
        return {key: values[key]["int"] if key in values else 1 for key in [MUSIC] + LETTERS}, None
    except (ValueError, KeyError, TypeError, UnicodeDecodeError) as error:
        return None, f"cannot be read: {error!r}"


def flipped(state, flips, count):
    state = dict(state)
    for key in flips[:count]:
        state[key] = 1 - state[key]
    return state


def main():
    game = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    flips, script_text = flips_and_script()
    work = tempfile.mkdtemp(prefix="meadow-kill-test-")
    folder = os.path.join(work, "data")
    os.makedirs(folder)
    script = os.path.join(work, "flips.txt")
    with open(script, "w") as f:
        f.write(script_text)
    run = [game, "--headless", "--data-dir", folder, "--script", script]

    # How long a whole run takes, so the kills land anywhere in one.
    started = time.monotonic()
    whole = subprocess.run(run, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    full_run = time.monotonic() - started
    if whole.returncode != 0:
        print(f"kill test: the script does not play: {whole.stderr[-2000:]}")
        return 1
    # And how long the game takes to reach its first frame: the flips come after it.
    started = time.monotonic()
    subprocess.run([game, "--headless", "--data-dir", folder, "--quit-after", "0"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start_up = time.monotonic() - started
    state, error = stored_state(folder)
    expected = flipped({key: 1 for key in [MUSIC] + LETTERS}, flips, len(flips))
    if error or state != expected:
        print(f"kill test: a whole run left {state or error}, not {expected}")
        return 1

    began = time.monotonic()
    counts, failures = [], []
    for kill in range(kills):
        before, _ = stored_state(folder)
        child = subprocess.Popen(run, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(start_up * 0.8, full_run * 1.05))
        child.send_signal(signal.SIGKILL)
        child.wait()
        after, error = stored_state(folder)
        if error:
            failures.append(f"kill {kill}: preferences.json {error}")
            break
        matches = [n for n in range(len(flips) + 1) if flipped(before, flips, n) == after]
        if not matches:
            failures.append(f"kill {kill}: the store holds {after}, which no number of flips from {before} gives")
            break
        counts.append(matches[0])
        start = subprocess.run([game, "--headless", "--data-dir", folder, "--quit-after", "0"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        aside = [name for name in os.listdir(folder) if ".damaged-" in name]
        if start.returncode != 0 or aside or "moved to" in start.stderr:
            failures.append(f"kill {kill}: the game did not start cleanly (status {start.returncode}, "
                            f"set aside {aside}): {start.stderr[-1000:]}")
            break
    seconds = time.monotonic() - began
    shutil.rmtree(work, ignore_errors=True)

    mid = sum(1 for n in counts if 0 < n < len(flips))
    print(f"kill test: {len(counts)} kills of the game in {seconds:.0f} s on {os.cpu_count()} cores "
          f"(a whole run of {len(flips)} saved flips takes {full_run:.2f} s); "
          f"{mid} kills landed between the first and the last flip, {sum(1 for n in counts if n == 0)} before "
          f"the first, {sum(1 for n in counts if n == len(flips))} after the last; every store held the old or "
          f"the new values and the game started after each" if not failures else "kill test FAILED")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
