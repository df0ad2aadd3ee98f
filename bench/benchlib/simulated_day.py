"""Zentil through a day of clock time in about a minute, under faketime."""
import os
import time

from . import proc
from .phases import check_running

SPEED = 1440  # one day of clock time per real minute
# Preloaded straight into the program (not through the faketime wrapper,
# which would stay the parent) so that the PID measured is the program's.
LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"


def measure(session, program):
    """Memory through 24 hours of clock time, sampled every 6 hours, with the
    tick trace counting the working ticks. The first sample comes before the
    first full hour (and its time signal); the later ones show whether
    memory keeps growing once every path has run."""
    trace = os.path.join(session.root, "day.trace")
    env = {program.trace_env: trace, "LD_PRELOAD": LIBFAKETIME, "FAKETIME": f"+0 x{SPEED}"}
    samples = []
    running = session.start(program.argv, env)
    try:
        for hours in (0.5, 6, 12, 18, 24):
            time.sleep(max(0.0, hours * 3600 / SPEED - _elapsed(samples)))
            check_running(program, running)
            samples.append((hours, proc.memory_kb(running.pid)))
    finally:
        session.stop(running)
    with open(trace) as f:
        seconds = [int(line.split()[0]) for line in f if line.strip()]
    return {
        "how": f"faketime at {SPEED} ×, 24 h of clock time in {86400 // SPEED} s",
        "samples": samples,
        "ticks": len(seconds),
        "first": _when(seconds[0]) if seconds else "none",
        "last": _when(seconds[-1]) if seconds else "none",
    }


def _elapsed(samples):
    return samples[-1][0] * 3600 / SPEED if samples else 0.0


def _when(second):
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(second))
