"""A fontconfig setup of the run's own: the system's fonts plus a folder of
generated families, each a copy of one small installed font with new names
in its name table, so fontconfig and Qt see as many distinct scalable
families as asked for. The cache is the run's own and built here, so the
program measured does not build it."""
import os
import struct
import subprocess

# The name IDs that carry the family: family, full name, PostScript name,
# typographic family, WWS family.
PREFIX = "Bench Face "
FAMILY_IDS = {1: "{family}", 4: "{family}", 6: "{postscript}", 16: "{family}", 21: "{family}"}


def smallest_sfnt():
    """The smallest TrueType or OpenType file fontconfig lists on this machine."""
    out = subprocess.run(["fc-list", "--format", "%{file}\n"], capture_output=True, text=True, check=True)
    files = {f for f in out.stdout.splitlines() if f.lower().endswith((".ttf", ".otf"))}
    files = [f for f in files if os.path.isfile(f)]
    if not files:
        raise RuntimeError("no TrueType or OpenType font installed to copy")
    return min(files, key=os.path.getsize)


def _encode(platform, text):
    # Names of platform 0 (Unicode) and 3 are UTF-16BE; those of platform 1 one byte a character.
    return text.encode("utf-16-be") if platform in (0, 3) else text.encode("latin-1")


def renamed(font, family):
    """The font's bytes with a new name table (appended at the end, the
    table directory pointing at it) naming `family`."""
    num_tables = struct.unpack_from(">H", font, 4)[0]
    for i in range(num_tables):
        entry = 12 + 16 * i
        tag, _, offset, length = struct.unpack_from(">4sIII", font, entry)
        if tag == b"name":
            break
    else:
        raise RuntimeError("font without a name table")
    _, count, storage = struct.unpack_from(">HHH", font, offset)
    records, strings = [], b""
    for r in range(count):
        platform, encoding, language, name_id, size, at = struct.unpack_from(">6H", font, offset + 6 + 12 * r)
        text = font[offset + storage + at:offset + storage + at + size]
        if name_id in FAMILY_IDS:
            text = _encode(platform, FAMILY_IDS[name_id].format(family=family,
                                                                postscript=family.replace(" ", "")))
        records.append(struct.pack(">6H", platform, encoding, language, name_id, len(text), len(strings)))
        strings += text
    table = struct.pack(">HHH", 0, count, 6 + 12 * count) + b"".join(records) + strings
    body = bytearray(font) + b"\0" * (-len(font) % 4)
    new_offset = len(body)
    body += table + b"\0" * (-len(table) % 4)
    struct.pack_into(">II", body, entry + 8, new_offset, len(table))
    return bytes(body)


def make(root, families, env):
    """Writes `families` generated fonts and a fonts.conf under root, builds
    its cache with fc-cache; returns the environment that points at it."""
    fonts = os.path.join(root, "fonts")
    cache = os.path.join(root, "fontconfig-cache")
    os.makedirs(fonts)
    os.makedirs(cache)
    source = smallest_sfnt()
    with open(source, "rb") as f:
        font = f.read()
    suffix = os.path.splitext(source)[1]
    for n in range(families):
        with open(os.path.join(fonts, f"bench-face-{n:04d}{suffix}"), "wb") as f:
            f.write(renamed(font, f"{PREFIX}{n:04d}"))
    conf = os.path.join(root, "fonts.conf")
    with open(conf, "w") as f:
        # The run's cache first: fontconfig writes to the first it can.
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                f"<fontconfig>\n  <cachedir>{cache}</cachedir>\n"
                "  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
                f"  <dir>{fonts}</dir>\n</fontconfig>\n")
    font_env = dict(env, FONTCONFIG_FILE=conf)
    subprocess.run(["fc-cache", "-f"], env=font_env, check=True, capture_output=True)
    return font_env, source


def qt_families(tool, env):
    """(families Qt's font database lists, how many of them are generated ones)."""
    env = dict(env, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    out = subprocess.run([tool, PREFIX], env=env, capture_output=True, text=True, check=True)
    listed, generated = out.stdout.split()
    return int(listed), int(generated)
