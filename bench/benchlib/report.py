"""docs/benchmarks.md from one run's results."""
import platform
import subprocess
import statistics

from . import proc


def machine_line():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_gb = int(f.readline().split()[1]) / 1024 / 1024
    try:
        with open("/etc/debian_version") as f:
            debian = "Debian " + f.read().strip()
    except OSError:
        debian = "unknown distribution"
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout.strip() or "unknown"
    cores = len(open("/proc/cpuinfo").read().split("processor")) - 1
    return (f"{model}, {cores} logical CPUs, {mem_gb:.0f} GB RAM; {debian}, Linux "
            f"{platform.release()}; Qt {qt}; Xvfb 1280x1024x24 + openbox")


def _mb(kb):
    return kb / 1024.0


def _plus(value, more):
    return None if value is None else value + more


def _fmt(value, digits=1):
    return "—" if value is None else f"{value:.{digits}f}"


def figures(program):
    """The comparable figures of one program (None where not measured)."""
    r = program.results
    mem = r.get("memory", {})
    cpu = statistics.mean(r["cpu"]) if r.get("cpu") else None
    x_cpu = r.get("x_cpu")
    return {
        "map": r["map"][1] if "map" in r else None,
        "rss": _mb(mem["rss"]) if mem else None,
        "pss": _mb(mem["pss"]) if mem else None,
        "private": _mb(mem["private"]) if mem else None,
        "cpu": cpu,
        "x_cpu": x_cpu,
        "total_cpu": cpu + x_cpu if cpu is not None and x_cpu is not None else None,
        "wakeups": statistics.mean(r["wakeups"]) if r.get("wakeups") else None,
        "delay": r["delay"][0] if "delay" in r else None,
    }


RATIO_COLUMNS = [
    ("map", "exec→mapped"), ("rss", "RSS"), ("pss", "PSS"), ("private", "private"),
    ("cpu", "CPU"), ("x_cpu", "X server CPU"), ("total_cpu", "CPU + X server"),
    ("wakeups", "wake-ups"), ("delay", "display delay"),
]


def main_table(programs):
    rows = [
        "| program | exec→mapped ms (min / median / max) | RSS MB | PSS MB | private MB | threads "
        "| CPU ms/min (each run) | X server ms/min (alone) | CPU + X server ms/min | wake-ups/s "
        "| display delay ms (median / p95) |",
        "|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    for p in programs:
        r, f = p.results, figures(p)
        m = r.get("map")
        runs = " / ".join(f"{c:.1f}" for c in r.get("cpu", []))
        delay = r.get("delay")
        rows.append(
            f"| {p.name} | {m[0]:.1f} / {m[1]:.1f} / {m[2]:.1f} | {_fmt(f['rss'])} | {_fmt(f['pss'])} "
            f"| {_fmt(f['private'])} | {r.get('threads', '—')} | {_fmt(f['cpu'])} ({runs}) "
            f"| {_fmt(f['x_cpu'])} | {_fmt(f['total_cpu'])} | {_fmt(f['wakeups'], 2)} "
            f"| {f'{delay[0]:.1f} / {delay[1]:.1f}' if delay else '—'} |")
    return rows


def ratio_table(programs, reference):
    ref = figures(reference)
    rows = ["| program | " + " | ".join(title for _, title in RATIO_COLUMNS) + " |",
            "|---|" + "---|" * len(RATIO_COLUMNS)]
    for p in programs:
        f = figures(p)
        cells = []
        for key, _ in RATIO_COLUMNS:
            if f[key] is None or not ref[key]:
                cells.append("—")
            else:
                cells.append(f"{f[key] / ref[key]:.2f} ×")
        rows.append(f"| {p.name} | " + " | ".join(cells) + " |")
    return rows


def targets(program, reference, floor):
    """The light-clock targets for the clock against the reference clock and
    the bare Qt 6 window (floor) of the same run."""
    f, ref, bare = figures(program), figures(reference), figures(floor)
    checks = [
        ("CPU + X server per minute", f["total_cpu"], 1.0 * ref["total_cpu"], "ms", "≤ 1.0 × reference"),
        ("wake-ups per second", f["wakeups"], 1.2, "", "≤ 1.2"),
        ("display delay, median", f["delay"], 5.0, "ms", "≤ 5 ms"),
        ("RSS at 10 s", f["rss"], _plus(bare["rss"], 1.5), "MB", "≤ bare Qt 6 window + 1.5 MB"),
        ("PSS at 10 s", f["pss"], _plus(bare["pss"], 2.0), "MB", "≤ bare Qt 6 window + 2 MB"),
        ("exec→mapped, median", f["map"], 1.3 * ref["map"], "ms", "≤ 1.3 × reference"),
    ]
    rows = ["| target | measured | limit | met |", "|---|---|---|---|"]
    for name, value, limit, unit, rule in checks:
        met = "—" if value is None or limit is None else ("yes" if value <= limit else "**no**")
        digits = 2 if name.startswith("wake-ups") else 1
        rows.append(f"| {name} {rule} | {_fmt(value, digits)} {unit} | {_fmt(limit, digits)} {unit} | {met} |")
    rows += dialog_targets(program)
    day = program.results.get("day")
    if day:
        growth = day_growth_kb(day)
        rows.append(f"| no growth through a simulated day (RSS, 6 h → 24 h) | {growth / 1024:+.2f} MB "
                    f"| ≤ +0.5 MB | {'yes' if growth <= 512 else '**no**'} |")
    return rows


# A person notices a delay of 100 ms between a command and its window; the
# first opening in a run, which loads the dialog font and the widget style,
# is held to it as well.
DIALOG_MS = 100.0
# A drag stays fluid when every step is on the screen within a frame of 60 Hz.
DRAG_STEP_MS = 16.0


def _target_row(name, value, limit):
    return f"| {name} ≤ {limit:.0f} ms | {value:.1f} ms | {limit:.1f} ms | {'yes' if value <= limit else '**no**'} |"


def dialog_targets(program):
    """The target rows of the dialog phases that ran."""
    rows = []
    opened = program.results.get("dialogs")
    if opened:
        rows.append(_target_row("Timer dialog, menu command → on the screen, first opening", opened["first"],
                                DIALOG_MS))
        rows.append(_target_row("Timer dialog, later openings, median", opened["later"], DIALOG_MS))
    for setup in program.results.get("font_dialog", []):
        where = f"{setup['families']:,} families"
        rows.append(_target_row(f"Font dialog, Alt+F → on the screen, {where}, first opening", setup["first"],
                                DIALOG_MS))
        rows.append(_target_row(f"Font dialog, {where}, later openings, median", setup["later"], DIALOG_MS))
    for size, _, median, worst in program.results.get("color_drag", []):
        rows.append(_target_row(f"colour drag step at {size}, median", median, DRAG_STEP_MS))
        rows.append(_target_row(f"colour drag step at {size}, worst", worst, DRAG_STEP_MS))
    return rows


def day_growth_kb(day):
    """RSS growth from the 6-hour sample, when every path has run once, to the end of the day."""
    by_hour = dict(day["samples"])
    return by_hour[24]["rss"] - by_hour[6]["rss"]


def write(path, programs, reference, floor, clock, settings, idle_x, levers=None):
    """floor: the bare Qt 6 window, whose memory the clock's is held to;
    levers: a hand-kept file of earlier before/after measurements, appended as it is."""
    lines = [
        "# Benchmarks",
        "",
        "Written by `bench/run` (see the README); every figure below is from one run.",
        "",
        f"Machine: {machine_line()}.",
        "",
        f"Run: {settings}. CPU is time on the CPU summed over all threads "
        f"({'schedstat, ns' if proc.HAVE_SCHEDSTAT else 'utime + stime'}); wake-ups are voluntary plus "
        f"involuntary context switches over all threads. The X server alone with the window "
        f"manager used {idle_x:.1f} ms/min; the X server column includes that.",
        "",
        "## Side by side",
        "",
        *main_table(programs),
        "",
        "PSS and private memory share each library page among the processes that map it: "
        "while no other Qt program runs on the machine, every Qt page the clock touches is its "
        "own, and its PSS comes close to its RSS; beside other Qt programs it falls well below. "
        "RSS does not depend on what else runs. The bare Qt 6 window (`bench/bare_qt_window.cpp`: "
        "a frameless widget whose 165 ms timer redraws one line a second) is the floor that any "
        "Qt 6 clock starts from here, under the same conditions.",
        "",
        f"## As a ratio to `{reference.name}` of the same run",
        "",
        *ratio_table(programs, reference),
        "",
    ]
    if clock and clock.results:
        lines += [f"## {clock.name}: targets", "", *targets(clock, reference, floor), ""]
        lines += clock_extras(clock)
    if levers:
        with open(levers) as f:
            lines += [f.read()]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def clock_extras(clock):
    lines = []
    day = clock.results.get("day")
    if day:
        lines += [
            f"## {clock.name}: a simulated day",
            "",
            f"{day['how']}: {day['ticks']} working ticks drawn, from {day['first']} to {day['last']} "
            f"(clock time). At start: RSS {figures(clock)['rss']:.1f} MB without faketime, 10 s after start.",
            "",
            "| clock time since start | RSS MB | PSS MB | private MB |",
            "|---|---|---|---|",
        ]
        for hours, m in day["samples"]:
            lines.append(f"| {hours:g} h | {_mb(m['rss']):.2f} | {_mb(m['pss']):.2f} | {_mb(m['private']):.2f} |")
        lines.append("")
    opened = clock.results.get("dialogs")
    if opened:
        lines += [
            f"## {clock.name}: the Timer dialog",
            "",
            "Opened by keyboard as a person would (Shift+F10, T, Enter; Esc closes it), one clock, "
            f"{opened['rounds']} openings after the first. Time from the menu command reaching the clock "
            "to the dialog's first picture handed to the display server (`ZENTIL_TRACE_DIALOGS`).",
            "",
            "| opening | ms |",
            "|---|---|",
            f"| first in the run | {opened['first']:.1f} |",
            f"| later, median | {opened['later']:.1f} |",
            "",
            f"RSS before the first opening {_mb(opened['rss_before']):.2f} MB, after the last "
            f"{_mb(opened['rss_after']):.2f} MB: the dialog code, font and style load at the first "
            "opening, so a clock whose dialogs were never opened does not carry them.",
            "",
        ]
    lines += font_dialog_section(clock)
    lines += color_drag_section(clock)
    lines += drag_writes_section(clock)
    micro = clock.results.get("micro")
    if micro:
        lines += [f"## {clock.name}: one tick on the real drawing surface (offscreen)", "",
                  "| tick | time per tick | iterations |", "|---|---|---|"]
        for name, ns, iterations in micro:
            lines.append(f"| {name} | {ns / 1000:.2f} µs | {iterations} |")
        lines.append("")
    return lines


def _section(title, text, columns, rows):
    """A titled section: a paragraph, then a table of the given columns."""
    return [f"## {title}", "", text, "", "| " + " | ".join(columns) + " |", "|" + "---|" * len(columns),
            *rows, ""]


def font_dialog_section(clock):
    setups = clock.results.get("font_dialog")
    if not setups:
        return []
    return _section(
        f"{clock.name}: the Font dialog",
        "Opened by keyboard from the Style dialog (Shift+F10, T, T, Enter opens Style; Alt+F opens Font; "
        f"Esc closes it), one clock a setup, {setups[0]['rounds']} openings after the first, the Style "
        "dialog staying open. Time from the button's command to the dialog's first picture handed to the "
        "display server (`ZENTIL_TRACE_DIALOGS`); the list holds every family Qt's font database lists. "
        "The settings name an installed face, so no \"LB_ERR\" box comes first. The generated families "
        "are copies of one small installed font with new names in their name tables, in a folder of the "
        "run's own that `FONTCONFIG_FILE` adds to the system's fonts, its cache built before the clock starts.",
        ["families", "listed by Qt", "first opening ms", "later, median ms"],
        [f"| {s['name']} | {s['families']:,} | {s['first']:.1f} | {s['later']:.1f} |" for s in setups])


def color_drag_section(clock):
    steps = clock.results.get("color_drag")
    if not steps:
        return []
    return _section(
        f"{clock.name}: one step of a colour drag (offscreen)",
        "`bench/color_drag_bench.cpp`: the Color dialog opened from the menu command over the real clock "
        "window, the background chosen, the red scroll bar's thumb held down and moved one value a step "
        "across its range and back, as a drag moves it. A step is the dialog procedure's refresh (the "
        "background's nearest colour, its brush, the clock invalidated) and every paint it leaves pending, "
        "the whole clock window's and the dialog's, done; the last step's colour is checked on the clock's "
        "picture. The first size is the one the default settings give.",
        ["window", "steps", "median ms", "worst ms"],
        [f"| {size} | {count} | {median:.2f} | {worst:.2f} |" for size, count, median, worst in steps])


def drag_writes_section(clock):
    moves = clock.results.get("drag_writes")
    if not moves:
        return []
    return _section(
        f"{clock.name}: settings writes of a one-second move of the window",
        "`bench/benchlib/window_drag.py`: renames of the settings file (each one whole replacement with "
        "fsync) counted by strace on the clock from the move's start to 1.5 s after its end. \"face drag\": "
        "the left button pressed on the face and the pointer moved 60 times in one second under openbox, "
        "which tells the window its place only when the move ends; \"60 steps\": the window moved 60 times "
        "in one second by xdotool, as a window manager that reports every step of its move makes the "
        "window hear of each. The rectangle is written at the first change and then at most once a 300 ms "
        "period; before that it was written at every step (60 writes for the 60 steps).",
        ["move", "steps", "writes", "file holds the final place"],
        [f"| {name} | {steps} | {writes} | {'yes' if held else 'no'} |"
         for name, steps, writes, _, held in moves])


def write_dialogs(path, clock):
    """The dialog phases alone (a short trial run): their targets and sections."""
    lines = [
        "# Benchmarks: the dialog phases alone",
        "",
        f"Machine: {machine_line()}.",
        "",
        f"## {clock.name}: targets",
        "",
        "| target | measured | limit | met |",
        "|---|---|---|---|",
        *dialog_targets(clock),
        "",
        *clock_extras(clock),
    ]
    with open(path, "w") as f:
        f.write("\n".join(lines))
