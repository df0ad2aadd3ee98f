"""The Timer dialog's opening time: from the menu command to the dialog's
first picture handed to the display server, as the clock traces it
(ZENTIL_TRACE_DIALOGS), opened by keyboard as a person would."""
import os
import statistics
import subprocess
import time

from . import proc
from .phases import check_running


def _xdotool(session, *args):
    return subprocess.run(["xdotool", *args], env=session.env, capture_output=True, text=True)


def _window(session, pid, title):
    out = _xdotool(session, "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", f"^{title}$")
    ids = out.stdout.split()
    return ids[0] if ids else None


def _wait(condition, seconds=10.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise RuntimeError("timed out")


def _lines(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [line.split() for line in f if len(line.split()) == 2]


def measure(session, clock, rounds):
    """The first opening in a run and the median of the later ones (ms), and
    the clock's RSS before the first opening and after the last (kB)."""
    trace = os.path.join(session.root, "dialogs.trace")
    running = session.start(clock.argv, {"ZENTIL_TRACE_DIALOGS": trace})
    try:
        window = _wait(lambda: _window(session, running.pid, "Zentil"))
        time.sleep(2)
        check_running(clock, running)
        rss_before = proc.memory_kb(running.pid)["rss"]
        for round_ in range(rounds + 1):
            _xdotool(session, "windowactivate", "--sync", window)
            _xdotool(session, "key", "shift+F10")
            time.sleep(0.3)
            _xdotool(session, "key", "t", "Return")  # two items share T: T selects, Enter opens
            _wait(lambda: len(_lines(trace)) > round_)
            dialog = _wait(lambda: _window(session, running.pid, "TIMER"))
            _xdotool(session, "windowactivate", "--sync", dialog)
            _xdotool(session, "key", "Escape")
            _wait(lambda: _window(session, running.pid, "TIMER") is None)
            time.sleep(0.3)
        check_running(clock, running)
        rss_after = proc.memory_kb(running.pid)["rss"]
    finally:
        session.stop(running)
    times = [int(us) / 1000.0 for _, us in _lines(trace)]
    return {"first": times[0], "later": statistics.median(times[1:]), "rounds": len(times) - 1,
            "rss_before": rss_before, "rss_after": rss_after}
