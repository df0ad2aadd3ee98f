"""What the kernel reports about a running process, summed over its threads."""
import glob
import os

CLK_TCK = os.sysconf("SC_CLK_TCK")
HAVE_SCHEDSTAT = os.path.exists("/proc/self/schedstat")


def _tasks(pid):
    return glob.glob(f"/proc/{pid}/task/*")


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:  # the thread ended meanwhile
        return None


def cpu_ns(pid):
    """CPU time of every live thread of pid, in nanoseconds.

    schedstat counts nanoseconds on the CPU; utime+stime only whole clock
    ticks (10 ms here), too coarse for a clock that works 13 ms a minute.
    """
    total = 0
    for task in _tasks(pid):
        if HAVE_SCHEDSTAT:
            text = _read(f"{task}/schedstat")
            if text:
                total += int(text.split()[0])
        else:
            text = _read(f"{task}/stat")
            if text:
                fields = text.rsplit(")", 1)[1].split()
                total += (int(fields[11]) + int(fields[12])) * 1_000_000_000 // CLK_TCK
    return total


def context_switches(pid):
    """Voluntary plus involuntary context switches of every live thread."""
    total = 0
    for task in _tasks(pid):
        text = _read(f"{task}/status")
        if not text:
            continue
        for line in text.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


def threads(pid):
    return len(_tasks(pid))


def memory_kb(pid):
    """RSS, PSS and private memory (clean + dirty) in kB, from smaps_rollup."""
    values = {}
    text = _read(f"/proc/{pid}/smaps_rollup") or ""
    for line in text.splitlines()[1:]:
        parts = line.split()
        if len(parts) >= 2 and parts[0].endswith(":"):
            values[parts[0][:-1]] = int(parts[1])
    return {
        "rss": values.get("Rss", 0),
        "pss": values.get("Pss", 0),
        "private": values.get("Private_Clean", 0) + values.get("Private_Dirty", 0),
    }


class Sample:
    """CPU and context switches of one process at one moment."""

    def __init__(self, pid):
        self.cpu = cpu_ns(pid)
        self.switches = context_switches(pid)


def cpu_ms_per_minute(before, after, seconds):
    return (after.cpu - before.cpu) / 1e6 * 60.0 / seconds


def wakeups_per_second(before, after, seconds):
    return (after.switches - before.switches) / seconds
