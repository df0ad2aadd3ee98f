"""Writes of the settings file during a one-second move of the clock window,
counted by strace attached to the clock as the renames that put a new
settings file in place (each one whole replacement: temporary file, fsync,
rename), from the move's start until 1.5 s after its end. Two moves:

- "face drag": under the session's openbox, xdotool presses the left button
  on the face, moves the pointer 60 times over one second and lets go.
  Openbox tells the window where it is only when the move ends.
- "60 steps": xdotool moves the window 60 times over one second, as a window
  manager that reports every step of its move (most do) makes the window
  hear of each one.

Also runs alone on any build, for a before-and-after comparison:
    python3 -m benchlib.window_drag path/to/zentil   (from bench/)
"""
import os
import subprocess
import sys
import tempfile
import time

from .dialogs import _wait, _xdotool

MOVES = 60
SECONDS = 1.0


def _geometry(session, window):
    out = _xdotool(session, "getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def _face_drag(session, window):
    x, y, w, h = _geometry(session, window)
    px, py = x + w // 2, y + h // 2
    _xdotool(session, "mousemove", str(px), str(py))
    time.sleep(0.2)
    _xdotool(session, "mousedown", "1")
    time.sleep(0.3)  # the window manager takes the pointer
    for step in range(1, MOVES + 1):
        _xdotool(session, "mousemove", str(px + 4 * step), str(py + 2 * step))
        time.sleep(SECONDS / MOVES)
    _xdotool(session, "mouseup", "1")


def _window_steps(session, window):
    x, y, _, _ = _geometry(session, window)
    for step in range(1, MOVES + 1):
        _xdotool(session, "windowmove", window, str(x - 4 * step), str(y - 2 * step))
        time.sleep(SECONDS / MOVES)


MOVERS = [("face drag", _face_drag), ("60 steps", _window_steps)]


def _count_writes(session, clock, window, mover, folder):
    """(writes, moved by (dx, dy), the file holds the final place)."""
    start = _geometry(session, window)
    trace = os.path.join(folder, "renames")
    strace = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=rename,renameat,renameat2",
                               "-o", trace, "-p", str(clock.pid)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)  # attached
    mover(session, window)
    time.sleep(1.5)
    strace.terminate()
    strace.wait()
    with open(trace) as f:
        writes = sum(1 for line in f if "Zentil.ini" in line and line.rstrip().endswith("= 0"))
    placed = _geometry(session, window)
    with open(os.path.join(folder, "zentil", "Zentil.ini")) as f:
        text = f.read()
    held = f"xWindowOrg={placed[0]}\n" in text and f"yWindowOrg={placed[1]}\n" in text
    return writes, (placed[0] - start[0], placed[1] - start[1]), held


def measure(session, binary):
    """[(move, pointer or window steps, writes, moved by, file holds the
    final place)], one per move."""
    results = []
    with tempfile.TemporaryDirectory(prefix="zentil-drag.") as config:
        os.makedirs(os.path.join(config, "zentil"))
        # No escape, so the pointer can reach the face without Shift.
        with open(os.path.join(config, "zentil", "Zentil.ini"), "w") as f:
            f.write("[Window]\nxWindowOrg=300\nyWindowOrg=300\n[Format]\nnWindowMove=0\n")
        clock = session.start([binary], {"XDG_CONFIG_HOME": config})
        try:
            window = _wait(lambda: (_xdotool(session, "search", "--onlyvisible", "--pid", str(clock.pid),
                                             "--name", "^Zentil$").stdout.split() or [None])[0])
            time.sleep(1.0)  # start-up's writes are done
            for name, mover in MOVERS:
                results.append((name, MOVES, *_count_writes(session, clock, window, mover, config)))
        finally:
            session.stop(clock)
    return results


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from benchlib.session import Session

    with Session() as running:
        print(measure(running, os.path.abspath(sys.argv[1])))
