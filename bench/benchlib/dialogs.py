"""Dialog opening times: from the command to the dialog's first picture
handed to the display server, as the clock traces it (ZENTIL_TRACE_DIALOGS),
opened by keyboard as a person would: the Timer dialog from the menu, the
Font dialog from the Style dialog."""
import os
import statistics
import subprocess
import tempfile
import time

from . import font_folder, proc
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


def _lines(path, template=None):
    """The trace's (template, microseconds) lines, of one template if given."""
    if not os.path.exists(path):
        return []
    with open(path) as f:
        lines = [line.split() for line in f if len(line.split()) == 2]
    return [line for line in lines if template is None or line[0] == template]


def _open_from_menu(session, pid, window, keys, title):
    """Shift+F10 on the clock, then keys: the dialog's window."""
    _xdotool(session, "windowactivate", "--sync", window)
    _xdotool(session, "key", "shift+F10")
    time.sleep(0.3)
    _xdotool(session, "key", *keys)
    return _wait(lambda: _window(session, pid, title))


def _close(session, pid, dialog, title):
    _xdotool(session, "windowactivate", "--sync", dialog)
    _xdotool(session, "key", "Escape")
    _wait(lambda: _window(session, pid, title) is None)
    time.sleep(0.3)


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
            # Two items share T: T selects, Enter opens.
            dialog = _open_from_menu(session, running.pid, window, ["t", "Return"], "TIMER")
            _wait(lambda: len(_lines(trace)) > round_)
            _close(session, running.pid, dialog, "TIMER")
        check_running(clock, running)
        rss_after = proc.memory_kb(running.pid)["rss"]
    finally:
        session.stop(running)
    times = [int(us) / 1000.0 for _, us in _lines(trace)]
    return {"first": times[0], "later": statistics.median(times[1:]), "rounds": len(times) - 1,
            "rss_before": rss_before, "rss_after": rss_after}


FONT_TEMPLATE = "104"


def installed_face(env):
    """The family fontconfig gives for "sans": the settings name a face that
    is installed, so no "LB_ERR" box comes between the command and the dialog."""
    out = subprocess.run(["fc-match", "--format", "%{family[0]}", "sans"], env=env,
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


def measure_font(session, clock, rounds, font_env=None):
    """The Font dialog opened from the Style dialog with Alt+F, rounds + 1
    times in one clock, the Style dialog staying open: the first opening and
    the median of the later ones (ms). font_env: the fontconfig environment
    to run the clock with (the machine's own when None)."""
    env = dict(font_env or session.env)
    root = tempfile.mkdtemp(prefix="font.", dir=session.root)
    trace = os.path.join(root, "dialogs.trace")
    config = os.path.join(root, "config")
    os.makedirs(os.path.join(config, "zentil"))
    with open(os.path.join(config, "zentil", "Zentil.ini"), "w") as f:
        f.write(f"[Font]\nlf.lfFaceName={installed_face(env)}\n")
    extra = {"ZENTIL_TRACE_DIALOGS": trace, "XDG_CONFIG_HOME": config}
    if font_env:
        extra["FONTCONFIG_FILE"] = font_env["FONTCONFIG_FILE"]
    running = session.start(clock.argv, extra)
    try:
        window = _wait(lambda: _window(session, running.pid, "Zentil"))
        time.sleep(2)
        check_running(clock, running)
        # The menu's Style command: two items share T, the second T selects it.
        style = _open_from_menu(session, running.pid, window, ["t", "t", "Return"], "STYLE")
        for round_ in range(rounds + 1):
            _xdotool(session, "windowactivate", "--sync", style)
            _xdotool(session, "key", "alt+f")
            _wait(lambda: len(_lines(trace, FONT_TEMPLATE)) > round_)
            font = _wait(lambda: _window(session, running.pid, "FONT"))
            _close(session, running.pid, font, "FONT")
        _close(session, running.pid, style, "STYLE")
        check_running(clock, running)
    finally:
        session.stop(running)
    times = [int(us) / 1000.0 for _, us in _lines(trace, FONT_TEMPLATE)]
    return {"first": times[0], "later": statistics.median(times[1:]), "rounds": len(times) - 1}


def measure_font_setups(session, clock, rounds, families_tool, generated=1000):
    """The Font dialog's openings with this machine's families, then with
    `generated` more in a font folder of the run's own."""
    listed, _ = font_folder.qt_families(families_tool, session.env)
    setups = [dict(measure_font(session, clock, rounds), name="this machine's", families=listed)]
    font_env, source = font_folder.make(os.path.join(session.root, "font-folder"), generated, session.env)
    listed, ours = font_folder.qt_families(families_tool, font_env)
    if ours != generated:
        raise RuntimeError(f"Qt's font database lists {ours} of the {generated} generated families")
    setups.append(dict(measure_font(session, clock, rounds, font_env),
                       name=f"this machine's + {generated:,} generated (copies of {os.path.basename(source)})",
                       families=listed))
    return setups
