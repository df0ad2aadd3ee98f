"""The clock's sound on a null sink of a PulseAudio server of the session's
own: memory and threads before and after the first sound, that sound's delay,
an alarm loop to its cut-off, a stop by Return; and the package closure of
the libraries a build links. Times on the sink come from recording its
monitor: each piece parec hands over is stamped when it arrives, so a
sample's time includes the monitor's own latency (10 ms asked for) and the
delays below are upper bounds.
"""
import array
import calendar
import collections
import glob
import os
import statistics
import subprocess
import tempfile
import threading
import time
import wave

from . import proc

RATE = 8000
LOUD = 3277  # 10 % of full scale
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
DAY = "2027-03-15"


def fake_epoch(hms):
    return calendar.timegm(time.strptime(f"{DAY} {hms}", "%Y-%m-%d %H:%M:%S"))


class Monitor:
    """The null sink's monitor, recorded with the arrival time of each piece."""

    def __init__(self, env):
        self._proc = subprocess.Popen(
            ["parec", "--latency-msec=10", "-d", "bench_null.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw"], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._pieces = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        fd = self._proc.stdout.fileno()
        while True:
            data = os.read(fd, 160)  # 10 ms
            if not data:
                return
            self._pieces.append((time.time(), data))

    def stop(self):
        self._proc.terminate()
        self._proc.wait()
        self._reader.join()

    def loud(self):
        """(wall-clock time, sample number) of every sample above LOUD. The
        numbers are exact; the times carry the jitter of the pieces' arrival."""
        found, carry, count = [], b"", 0
        for arrival, data in self._pieces:
            data = carry + data
            whole = len(data) // 2 * 2
            carry = data[whole:]
            samples = array.array("h", data[:whole])
            n = len(samples)
            found.extend((arrival - (n - i) / RATE, count + i) for i, s in enumerate(samples) if abs(s) > LOUD)
            count += n
        return found


class SoundServer:
    """PulseAudio with a null sink, the default, in the session's runtime folder."""

    def __init__(self, session):
        self.session = session
        self.proc = session.start(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                                   "--load=module-native-protocol-unix",
                                   "--load=module-null-sink sink_name=bench_null"])
        for _ in range(100):
            if session.run(["pactl", "info"]).returncode == 0:
                break
            time.sleep(0.1)
        session.run(["pactl", "set-default-sink", "bench_null"])

    def stop(self):
        self.session.stop(self.proc)


def write_ini(session, text):
    folder = os.path.join(session.env["XDG_CONFIG_HOME"], "zentil")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Zentil.ini"), "w") as f:
        f.write(text)


def write_tone(path, seconds=1.0):
    """A 1000 Hz tone at half of full scale to its last sample, 16-bit mono 16 kHz."""
    import math
    frames = array.array("h", (int(16384 * math.sin(2 * math.pi * 1000 * i / 16000))
                               for i in range(int(seconds * 16000))))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(16000)
        w.writeframes(frames.tobytes())


class ShiftedClock:
    """The clock of one build on a wall clock set ahead of the real one by a
    whole number of seconds, read from a file that can change while it runs."""

    def __init__(self, session, build, fake_hms, lead=1.0):
        self.offset_file = os.path.join(session.root, "offset")
        self.trace = os.path.join(session.root, "ticks.trace")
        if os.path.exists(self.trace):
            os.remove(self.trace)
        self.set(fake_hms, lead)
        env = {"TZ": "UTC", "LD_PRELOAD": FAKETIME_LIB, "FAKETIME_TIMESTAMP_FILE": self.offset_file,
               "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1",
               "ZENTIL_TEST_BUILD_TREE": build, "ZENTIL_TRACE_TICKS": self.trace}
        self.session = session
        self.proc = session.start([os.path.join(build, "zentil")], extra_env=env)

    def set(self, fake_hms, lead):
        """The clock reads fake_hms `lead` seconds from now (to within a second's fraction)."""
        self.offset = round(fake_epoch(fake_hms) - (time.time() + lead))
        with open(self.offset_file, "w") as f:
            f.write(f"+{self.offset}\n")

    def real(self, fake_seconds):
        return fake_seconds - self.offset

    def drawn(self, fake_hms):
        """The real time at which the tick of that second handed its drawing over."""
        second = fake_epoch(fake_hms)
        with open(self.trace) as f:
            for line in f:
                shown, micros = line.split()
                if int(shown) == second:
                    return int(micros) / 1e6 - self.offset
        return None

    def stop(self):
        self.session.stop(self.proc)


def _sleep_until(moment):
    time.sleep(max(0.0, moment - time.time()))


def rss_by_mapping(pid):
    """RSS in kB of each mapped file (anonymous memory as "[anon]")."""
    sizes, name = collections.Counter(), None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if not parts[0].endswith(":"):
                name = parts[5] if len(parts) > 5 else "[anon]"
            elif parts[0] == "Rss:":
                sizes[name] += int(parts[1])
    return sizes


def first_sound(session, build, rounds):
    """The half-hour signal's one stroke of Kaan.wav, the clock's first sound."""
    write_ini(session, "[Signal]\nfSignal00=0\nfSignal30=1\n")
    runs = []
    for _ in range(rounds):
        server = SoundServer(session)
        monitor = Monitor(session.env)
        clock = ShiftedClock(session, build, "07:29:56", lead=1.0)
        second = clock.real(fake_epoch("07:30:00"))
        _sleep_until(second - 0.7)
        before = proc.memory_kb(clock.proc.pid)["rss"], proc.threads(clock.proc.pid)
        mapped_before = rss_by_mapping(clock.proc.pid)
        _sleep_until(second + 3.0)
        after = proc.memory_kb(clock.proc.pid)["rss"], proc.threads(clock.proc.pid)
        mapped_after = rss_by_mapping(clock.proc.pid)
        drawn = clock.drawn("07:30:00")
        clock.stop()
        monitor.stop()
        server.stop()
        loud = [t for t, _ in monitor.loud() if t > second - 0.5]
        runs.append({"rss_before": before[0], "threads_before": before[1], "rss_after": after[0],
                     "threads_after": after[1],
                     "added_by_mapping": {name: kb - mapped_before.get(name, 0) for name, kb in mapped_after.items()
                                          if kb != mapped_before.get(name, 0)},
                     "from_second": (loud[0] - second) * 1000 if loud else None,
                     "from_tick": (loud[0] - drawn) * 1000 if loud and drawn else None})
    return runs


def onsets(numbers, quiet=0.05):
    """The first loud sample of every run of sound after `quiet` seconds without."""
    starts, last = [], None
    for n in numbers:
        if last is None or n - last > quiet * RATE:
            starts.append(n)
        last = n
    return starts


def longest_quiet(numbers):
    """Seconds of the longest run of quiet samples between loud ones."""
    return max((b - a - 1 for a, b in zip(numbers, numbers[1:])), default=0) / RATE


def alarms(session, build):
    """Alarm 0 (Pi.wav) left to its cut-off; then alarm 1 (a steady tone)
    closed by Return two seconds after it rings."""
    tone = os.path.join(session.root, "tone.wav")
    write_tone(tone)
    days = "".join(f"fAlarm{d}=1\n" for d in ("Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"))
    write_ini(session, f"[Alarm0]\nfAlarm=1\nszAlarmFile=Pi.wav\nnAlarmHour=7\nnAlarmMin=30\n{days}"
                       f"[Alarm1]\nfAlarm=1\nszAlarmFile={tone}\nnAlarmHour=7\nnAlarmMin=32\n{days}"
                       "[Signal]\nfSignal30=0\n")
    server = SoundServer(session)
    monitor = Monitor(session.env)
    clock = ShiftedClock(session, build, "07:29:57", lead=1.0)
    ring = clock.real(fake_epoch("07:30:00"))
    _sleep_until(ring + 63.0)
    clock.set("07:31:58", lead=0.0)
    second = clock.real(fake_epoch("07:32:00"))
    _sleep_until(second + 2.0)
    box = session.run(["xdotool", "search", "--onlyvisible", "--name", r"^Zentil - Alarm\(1\)  07:32$"]).stdout.split()
    if box:
        session.run(["xdotool", "windowactivate", "--sync", box[0]])
    pressed = time.time()
    if box:
        session.run(["xdotool", "key", "Return"])
    _sleep_until(pressed + 1.0)
    clock.stop()
    monitor.stop()
    server.stop()
    loud = monitor.loud()
    pi = [(t, n) for t, n in loud if ring - 0.5 < t < ring + 62.5]
    beeps = onsets([n for _, n in pi])
    intervals = [(b - a) / RATE for a, b in zip(beeps, beeps[1:])]
    steady = [(t, n) for t, n in loud if second < t < pressed + 1.0]
    return {"intervals": intervals, "cut_off": (pi[-1][0] - ring) if pi else None,
            "tone_gap": longest_quiet([n for _, n in steady]) * 1000 if steady else None,
            "stop": (steady[-1][0] - pressed) * 1000 if steady and box else None}


def write_long_files(folder):
    """A 16 kB file whose header claims 2 GiB of data, and a 60-minute file
    (44.1 kHz stereo, 635 MB, sparse: it costs the disk nothing)."""
    import struct

    def header(rate, channels, data_bytes):
        fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * 2, channels * 2, 16)
        return (b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVEfmt " + struct.pack("<I", 16) + fmt +
                b"data" + struct.pack("<I", data_bytes))

    lying, hour = os.path.join(folder, "lying.wav"), os.path.join(folder, "hour.wav")
    with open(lying, "wb") as f:
        f.write(header(16000, 1, 2 ** 31) + bytes(16384))
    data = 3600 * 44100 * 4
    with open(hour, "wb") as f:
        f.write(header(44100, 2, data))
        f.truncate(44 + data)
    return lying, hour


def long_sounds(session, build):
    """RSS 5 s into the ring of alarms with Pi.wav, a lying header and a
    60-minute file, one after the other, each box closed before the next."""
    lying, hour = write_long_files(session.root)
    days = "".join(f"fAlarm{d}=1\n" for d in ("Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"))
    names = {"short": "Pi.wav", "lying": lying, "hour": hour}
    write_ini(session, "".join(f"[Alarm{i}]\nfAlarm=1\nszAlarmFile={names[key]}\nnAlarmHour=7\nnAlarmMin={30 + i}\n{days}"
                               for i, key in enumerate(names)) + "[Signal]\nfSignal30=0\n")
    server = SoundServer(session)
    clock = ShiftedClock(session, build, "07:29:57", lead=1.0)
    rss = {}
    for i, key in enumerate(names):
        if i:
            clock.set(f"07:{29 + i}:58", lead=0.0)
        ring = clock.real(fake_epoch(f"07:{30 + i}:00"))
        _sleep_until(ring + 5.0)
        rss[key] = proc.memory_kb(clock.proc.pid)["rss"]
        box = session.run(["xdotool", "search", "--onlyvisible", "--name",
                           rf"^Zentil - Alarm\({i}\)  07:{30 + i}$"]).stdout.split()
        if box:
            session.run(["xdotool", "windowactivate", "--sync", box[0], "key", "Return"])
        time.sleep(0.5)
    clock.stop()
    server.stop()
    return rss


def depends(build):
    """The package's Depends as dpkg-shlibdeps finds them for the program and its modules."""
    binaries = [os.path.join(build, "zentil")] + sorted(glob.glob(os.path.join(build, "zentil_*.so")))
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "debian"))
        open(os.path.join(folder, "debian", "control"), "w").close()
        out = subprocess.run(["dpkg-shlibdeps", "-O"] + binaries,
                             cwd=folder, capture_output=True, text=True, check=True).stdout
    field = out.strip().split("=", 1)[1]
    return [part.split("(")[0].strip() for part in field.split(",")]


def closure(packages):
    """Every installed package the given ones pull in, counted as the package test counts them."""
    out = subprocess.run(["apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                          "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"] + packages,
                         capture_output=True, text=True, check=True).stdout
    return sorted({line for line in out.splitlines() if line and not line.startswith(" ")})


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return "—"
    return f"{min(values):.1f} / {statistics.median(values):.1f} / {max(values):.1f}"
