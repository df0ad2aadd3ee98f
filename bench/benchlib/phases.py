"""The measurements, each on a running Session."""
import os
import statistics
import time

from . import proc


class Program:
    def __init__(self, name, argv, trace_env=None):
        self.name = name
        self.argv = argv
        # Environment variable naming the tick trace file, for programs that write one.
        self.trace_env = trace_env
        self.results = {}


def exec_to_mapped(session, programs, tool, rounds):
    """One program at a time, in turn; the first round warms caches and is dropped."""
    times = {p.name: [] for p in programs}
    for round_ in range(rounds + 1):
        for program in programs:
            out = session.run([tool] + program.argv)
            if out.returncode != 0:
                raise RuntimeError(f"{program.name}: {out.stderr.strip()}")
            if round_ > 0:
                times[program.name].append(float(out.stdout))
    for program in programs:
        t = times[program.name]
        program.results["map"] = (min(t), statistics.median(t), max(t))


def idle_server_cpu(session, seconds):
    """The X server's CPU per minute with only the window manager running."""
    before = proc.Sample(session.xvfb.pid)
    time.sleep(seconds)
    return proc.cpu_ms_per_minute(before, proc.Sample(session.xvfb.pid), seconds)


def alone(session, program, settle, seconds):
    """Memory at `settle` seconds after start, then the X server's CPU (and the
    program's own) over `seconds` with the program alone on the display; the
    program's tick trace over the same interval when it writes one."""
    extra_env = {}
    trace = None
    if program.trace_env:
        trace = os.path.join(session.root, program.name + ".trace")
        extra_env[program.trace_env] = trace
    running = session.start(program.argv, extra_env)
    try:
        time.sleep(settle)
        check_running(program, running)
        program.results["memory"] = proc.memory_kb(running.pid)
        program.results["threads"] = proc.threads(running.pid)
        start = time.time()
        own0, x0 = proc.Sample(running.pid), proc.Sample(session.xvfb.pid)
        time.sleep(seconds)
        own1, x1 = proc.Sample(running.pid), proc.Sample(session.xvfb.pid)
        check_running(program, running)
        program.results["x_cpu"] = proc.cpu_ms_per_minute(x0, x1, seconds)
        program.results["alone_cpu"] = proc.cpu_ms_per_minute(own0, own1, seconds)
        if trace:
            program.results["delay"] = display_delays(trace, start, start + seconds)
    finally:
        session.stop(running)


def together(session, programs, settle, seconds, windows):
    """Every program at once, so they share the same load; CPU and wake-ups
    over `windows` consecutive intervals of `seconds`."""
    running = [session.start(p.argv) for p in programs]
    try:
        time.sleep(settle)
        for program, r in zip(programs, running):
            check_running(program, r)
            program.results["cpu"] = []
            program.results["wakeups"] = []
        for _ in range(windows):
            before = [proc.Sample(r.pid) for r in running]
            time.sleep(seconds)
            after = [proc.Sample(r.pid) for r in running]
            for program, r, b, a in zip(programs, running, before, after):
                check_running(program, r)
                program.results["cpu"].append(proc.cpu_ms_per_minute(b, a, seconds))
                program.results["wakeups"].append(proc.wakeups_per_second(b, a, seconds))
    finally:
        for r in running:
            session.stop(r)


def display_delays(trace, start, end):
    """Median and 95th percentile, in ms, of how long after the start of each
    second its working tick had drawn it. Trace lines: the second drawn
    (seconds since 1970) and the wall-clock time in microseconds when its
    drawing reached the window system."""
    delays = []
    with open(trace) as f:
        for line in f:
            parts = line.split()
            if len(parts) != 2:
                continue
            second, drawn_us = int(parts[0]), int(parts[1])
            if start <= second and second + 1 <= end:
                delays.append((drawn_us - second * 1_000_000) / 1000.0)
    if not delays:
        raise RuntimeError(f"{trace}: no working tick traced")
    delays.sort()
    return statistics.median(delays), delays[min(len(delays) - 1, int(0.95 * len(delays)))], len(delays)


def check_running(program, running):
    if running.poll() is not None:
        raise RuntimeError(f"{program.name} ended early with status {running.returncode}")
