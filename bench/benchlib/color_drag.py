"""One step of a colour drag in the Color dialog (bench/color_drag_bench.cpp),
offscreen, at the default window size and at 1000 × 1400 pixels."""
import os
import subprocess
import tempfile


def measure(binary, session_env):
    """[(size, steps, median ms, worst ms)], one per window size. The program
    runs with a config folder of its own, so it starts from the default
    settings whatever the other phases saved."""
    with tempfile.TemporaryDirectory(prefix="zentil-drag.") as config:
        env = dict(session_env, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config)
        env.pop("DISPLAY", None)
        out = subprocess.run([binary], env=env, capture_output=True, text=True, check=True)
    results = []
    for line in out.stdout.splitlines():
        size, steps, median, worst = line.split()
        results.append((size, int(steps), float(median), float(worst)))
    return results
