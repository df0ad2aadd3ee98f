"""Zentil through a day of clock time in about a minute, under faketime."""
import os
import time

from . import proc
from .phases import check_running

SPEED = 1440  # one day of clock time per real minute


def measure(session, program, settle):
    """Memory of a fresh start (`settle` s, real time) against memory after
    24 hours of clock time, with the tick trace counting the working ticks."""
    trace = os.path.join(session.root, "day.trace")
    env = {program.trace_env: trace}
    argv = ["faketime", "-m", "-f", f"+0 x{SPEED}"] + program.argv
    running = session.start(argv, env)
    try:
        time.sleep(settle)
        check_running(program, running)
        pid = _program_pid(running.pid)
        start = proc.memory_kb(pid)
        time.sleep(86400 / SPEED)
        check_running(program, running)
        after = proc.memory_kb(pid)
    finally:
        session.stop(running)
    with open(trace) as f:
        seconds = [int(line.split()[0]) for line in f if line.strip()]
    return {
        "how": f"faketime at {SPEED} × from {settle} s after start for 24 h of clock time",
        "start": start,
        "after": after,
        "ticks": len(seconds),
        "last": time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(seconds[-1])) if seconds else "none",
    }


def _program_pid(pid):
    """faketime execs the program in place, so the PID stays the program's."""
    return pid
