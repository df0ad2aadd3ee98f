"""One Xvfb + openbox display of our own, and the programs started on it.

Every process started here is ended here, by its PID, also when the run
fails half-way: use Session as a context manager.
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time


class Session:
    def __init__(self):
        self.root = None
        self.env = None
        self.xvfb = None
        self.display = None
        self._started = []

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="zentil-bench.")
        self.env = self._isolated_env()
        self._start_xvfb()
        self.start(["openbox"])
        time.sleep(1.0)
        return self

    def __exit__(self, *exc):
        for proc in reversed(self._started):
            stop(proc)
        if self.xvfb:
            stop(self.xvfb)
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def _isolated_env(self):
        """Own HOME and XDG folders, no session bus: nothing outlives the run."""
        env = dict(os.environ)
        for name in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        env.update(
            HOME=os.path.join(self.root, "home"),
            XDG_CONFIG_HOME=os.path.join(self.root, "config"),
            XDG_DATA_HOME=os.path.join(self.root, "data"),
            XDG_CACHE_HOME=os.path.join(self.root, "cache"),
            XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"),
            DBUS_SESSION_BUS_ADDRESS="disabled:",
        )
        for name in ("SESSION_MANAGER", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        return env

    def _start_xvfb(self):
        """Xvfb picks a free display number itself and writes it to a pipe."""
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=self.env)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def start(self, argv, extra_env=None):
        """Starts argv on the display, with extra_env added to the session's."""
        env = dict(self.env)
        env.update(extra_env or {})
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._started.append(proc)
        return proc

    def stop(self, proc):
        stop(proc)
        if proc in self._started:
            self._started.remove(proc)

    def run(self, argv):
        """Runs a short command on the display and returns its output."""
        return subprocess.run(argv, env=self.env, capture_output=True, text=True)


def stop(proc, grace=3.0):
    """SIGTERM, then SIGKILL after the grace period; always reaps."""
    if proc.poll() is not None:
        return
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
