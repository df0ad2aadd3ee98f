#!/usr/bin/python3
"""What Orca says of the clock, read from its debug output as it is written.

  orca_hears.py walk LOG TABLE
      for each row of the table TABLE below: presses the keys and waits until
      Orca has said every text the row wants heard, in that order (each
      piece of speech may hold several); then, once Orca is quiet, fails on
      anything the row forbids in what it said since the keys
  orca_hears.py say LOG KEY...
      presses the keys and prints what Orca said until it is quiet

LOG is Orca's debug output (orca --debug-file on a terminal, so that each
line is written at once). Exits 1 with what Orca said instead.
"""
import re
import subprocess
import sys
import time

SPEECH_START = "SPEECH OUTPUT: '"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'", re.DOTALL)
QUIET = 0.8  # seconds without speech after which Orca has finished

# Keys (xdotool names, one press each, a row's keys pressed one after the
# other; "pause" waits for a window), the texts (regular expressions) that
# must be heard in that order, the texts that must not be heard. Each table
# starts where the one before it left the focus.
SELECTED_TWICE = r"selected \| selected"
TABLES = {
    "CLOCK": [
        # A dialog closed, the focus is back on the window: its readout.
        ("shift+F10 s pause Escape", [r"{date}, {time}{label}"], []),
        # Orca's where-am-I, a moment later: the time as it is now.
        ("KP_Enter", [r"{date}, {time}{label}"], []),
    ],
    "SIGNAL": [
        # Tab does not reach ON and OFF: the opening tells them.
        ("shift+F10 s pause", [r"SIGNAL dialog (00 Min Signal: ON, 30 Min Signal: OFF){again}\.", "OK {push button}"],
         ["Wave File"]),
        ("Tab Tab", ["CANCEL {push button}", "00 Min Signal: Wave File text"], ["radio button"]),
        ("alt+0", ["00 Min Signal: ON", "selected radio button"], []),
        ("space", [], [SELECTED_TWICE]),
        ("Down", ["00 Min Signal: OFF", "selected radio button"], []),
        ("Escape", ["Zentil{frame}"], []),
    ],
    "ALARM": [
        ("shift+F10 a pause", [r"ALARM dialog Alarm 0: off Alarm 1: off", "OK {push button}"], []),
        ("alt+s", ["Switch panel", "OFF", "selected radio button"], []),
        ("space", [], [SELECTED_TWICE]),
        ("Up", ["ON", "selected radio button", "Alarm 0: on"], []),
        # The number button tells its alarm's state.
        ("alt+0", [r"{number:0}", "selected radio button", "Alarm 0: on"], []),
        ("space", [], [SELECTED_TWICE]),
        ("alt+1", [r"{number:1}", "selected radio button", "Alarm 1: off"], []),
        # A field reached by its letter reads its whole value.
        ("alt+0 alt+h", ["Hour text", "12 selected"], []),
        ("Escape", ["Zentil{frame}"], []),
    ],
    "STYLE": [
        ("shift+F10 t t Return pause", ["STYLE dialog", "OK {push button}"], []),
        ("Tab Tab Tab Tab Tab Tab Tab Tab",
         ["CANCEL {push button}", "Digital Clock: Date check box", r"Digital Clock: Detail\.\.\. {push button}",
          "Opens the DATE dialog", "Digital Clock: Time check box", "Digital Clock: Sec check box",
          "Digital Clock: Hour panel", "24H", r"Digital Clock: Font\.\.\. {push button}", "Opens the FONT dialog"], []),
    ],
    "ANALOG CLOCK": [
        ("alt+l pause", ["ANALOG CLOCK dialog"], []),
        # A field reached by its letter reads its whole value; Up and Down read the new one.
        ("alt+b", ["Boss Length {spin:20}"], ["selected"]),
        ("Up", [r"^21$"], ["unselected"]),
        ("Down", [r"^20$"], ["unselected"]),
        ("alt+w", ["Hour: Width {spin:16}"], []),
        ("Up", [r"^17$"], ["unselected"]),
        ("alt+s", ["Hand: Style panel", "selected radio button"], []),
        ("space", [], [SELECTED_TWICE]),
        ("Escape", ["STYLE dialog", r"Analog Clock: Detail\.\.\. {push button}", "Opens the ANALOG CLOCK dialog"], []),
    ],
    "DATE": [
        ("alt+i pause", ["DATE dialog"], []),
        ("alt+1", ["Order: 1 panel", "1: Month", "selected radio button"], []),
        ("space", [], [SELECTED_TWICE]),
        ("alt+m", ["Format: Month panel", "Month: 1", "selected radio button"], []),
        ("Down", ["Month: 01", "selected radio button"], []),
        ("Down", ["Month: Jan", "selected radio button"], []),
        ("Escape", ["STYLE dialog"], []),
    ],
    "FONT": [
        ("alt+f pause", ["FONT dialog"], []),
        ("alt+s", ["Size {spin:30}"], ["selected"]),
        ("Up", [r"^31$"], ["unselected"]),
        ("Down", [r"^30$"], ["unselected"]),
        ("alt+b", ["Bold check box"], []),
        ("Escape", ["STYLE dialog"], []),
        ("Escape", ["Zentil{frame}"], []),
    ],
    "COLOR": [
        ("shift+F10 c pause", ["COLOR dialog", "Object panel", "Hour Hand", "selected radio button"], []),
        ("alt+r", ["Red scroll bar 0"], []),
        ("Right", [r"^1$"], []),
        ("Escape", ["Zentil{frame}"], []),
    ],
    "TIMER": [
        ("shift+F10 t Return pause", ["TIMER dialog Timer 0: stopped Timer 1: stopped", "OK {push button}"], []),
        # What START and STOP did, on the button pressed.
        ("alt+s", ["START {push button}", "Timer 0: running"], []),
        ("alt+p", ["STOP {push button}", "Timer 0: stopped"], []),
        # The number buttons tell their timer's state; a press on the checked one changes nothing.
        ("alt+0", [r"{number:0}", "selected radio button", "Timer 0: stopped"], []),
        ("space", [], [SELECTED_TWICE]),
        ("Right", [r"{number:1}", "selected radio button", "Timer 1: stopped"], []),
        ("alt+s", ["START {push button}", "Timer 1: running"], []),
        ("alt+1", [r"{number:1}", "selected radio button", "Timer 1: running"], []),
        ("alt+m", ["Min text", "30 selected"], []),
        # Back on the clock, its readout holds the countdown in place of the date.
        ("Escape", [r"Timer 1: -0:29:\d\d, {time}{label}"], []),
    ],
}
# Never heard anywhere: a mnemonic's mark, a control without a name.
NEVER = [r"&", r"unlabel"]


def orca_release():
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    match = re.search(r"(\d+)\.", version)
    return int(match.group(1)) if match else 0


# The same content in each release's words: Orca 48 speaks no role for a
# label or a frame, says "button" for a push button, the value of a spin
# button after its role, and a radio button's name in one piece of speech
# with its state, and speaks a dialog's description twice ({again}: the
# group before it once more).
if orca_release() < 48:
    WORDS = {"{label}": " label", "{frame}": " frame", "{push button}": "push button", "{again}": ""}
    SPIN, NUMBER = r"\1 spin button", r"\\b\1\\."
else:
    WORDS = {"{label}": "", "{frame}": "", "{push button}": "button", "{again}": r" \1"}
    SPIN, NUMBER = r"spin button \1", r"\\b\1(?= selected radio button)"
# A label's text ends its piece of speech.
WORDS["{label}"] += r"(?=\.?(?: \||$))"


def expanded(text):
    """{date}: today's date line in the clock's first form; {time}: any time with seconds;
    {label}, {frame}, {push button}, {again}, {spin:VALUE}, {number:DIGIT}: the release's words."""
    today = time.localtime()
    weekday = ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"][(today.tm_wday + 1) % 7]
    date = f"{today.tm_mon}-{today.tm_mday:02d} {weekday}"
    text = text.replace("{date}", re.escape(date)).replace("{time}", r"\d\d:\d\d:\d\d")
    for word, words in WORDS.items():
        text = text.replace(word, words)
    text = re.sub(r"\{spin:(\d+)\}", SPIN, text)
    return re.sub(r"\{number:(\d)\}", NUMBER, text)


class Log:
    def __init__(self, path):
        self.file = open(path, "r", encoding="utf-8", errors="replace")
        self.file.seek(0, 2)
        self.heard = []
        self.last = time.time()
        self.rest = ""
        self.speech = None

    def read(self):
        # A line not yet ended is read again with its end; a piece of speech
        # that holds a line break goes on over the lines after it.
        self.rest += self.file.read()
        *lines, self.rest = self.rest.split("\n")
        for line in lines:
            line = line.rstrip("\r")
            if SPEECH_START in line:
                self.speech = ""
                line = line[line.index(SPEECH_START):]
            elif self.speech is not None:
                line = line.strip()
            if self.speech is None:
                continue
            self.speech = f"{self.speech}\n{line}" if self.speech else line
            match = SPEECH.search(self.speech)
            if match:
                self.heard.append(match.group(1))
                self.last = time.time()
                self.speech = None

    def quiet(self, seconds=QUIET):
        while True:
            self.read()
            if time.time() - self.last >= seconds:
                return
            time.sleep(0.05)


def press(keys):
    """xdotool key names; "pause" waits a second (for a window to open)."""
    for key in keys.split():
        if key == "pause":
            time.sleep(1)
            continue
        subprocess.run(["xdotool", "key", key], check=False)
        time.sleep(0.15)


def fail(message, heard):
    print(f"FAIL: {message}; Orca said: {heard!r}", file=sys.stderr)
    sys.exit(1)


def walk(path, table):
    log = Log(path)
    for keys, wanted, forbidden in TABLES[table]:
        log.quiet()
        log.heard = []
        log.last = time.time()
        press(keys)
        deadline = time.time() + 8
        pending = list(wanted)
        while pending and time.time() < deadline:
            log.read()
            # Each wanted text in the speech after the one the text before it was found in.
            joined = " | ".join(log.heard)
            position = 0
            pending = list(wanted)
            while pending:
                match = re.search(expanded(pending[0]), joined[position:])
                if not match:
                    break
                position += match.end()
                pending.pop(0)
            time.sleep(0.05)
        if pending:
            fail(f"{table}: {keys or 'focus'}: not heard {pending[0]!r}", log.heard)
        log.quiet()
        joined = " | ".join(log.heard)
        for text in forbidden + NEVER:
            if re.search(expanded(text), joined):
                fail(f"{table}: {keys or 'focus'}: heard {text!r}", log.heard)
        print(f"ok: {table}: {keys or 'focus'}: {log.heard!r}")


def say(path, keys):
    log = Log(path)
    log.quiet()
    log.heard = []
    press(" ".join(keys))
    time.sleep(0.3)
    log.quiet()
    print(f"{' '.join(keys)}: {log.heard!r}")


def main(argv):
    command, path, *rest = argv
    if command == "walk":
        walk(path, rest[0])
    elif command == "say":
        say(path, rest)
    else:
        print(f"unknown command {command}", file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
