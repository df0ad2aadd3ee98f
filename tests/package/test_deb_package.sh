# The Debian package on a clean root: lintian finds no fault; dpkg installs
# it into an empty folder whose package database holds only what its Depends
# pull in from this machine's Debian release; every file lands where the
# desktop looks for it; the installed program, seen at its installed paths
# (installed_run.sh, in a mount namespace of its own), starts at log-in and
# plays its default sounds from the installed folder; removing the package
# leaves nothing behind.
#
#   test_deb_package.sh BUILD_DIR    the package's build tree (scripts/build-deb.sh)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?usage: test_deb_package.sh BUILD_DIR}")
work=$(mktemp -d "${TMPDIR:-/tmp}/zentil-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
root="$work/root"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

debs=("$build"/zentil_*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || fail "not one package in $build: ${debs[*]}"
deb=${debs[0]}

# Debian's own judgement of the package: no error and no warning, with no
# override; and with its pedantic and informational tags shown, nothing but
# what the package's override file explains. Lintian warns on stderr when run
# as root, as every test here is.
lintian --no-override --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(grep -v 'root privileges' "$work/lintian.log")"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian --pedantic -I tells: $(grep -v 'root privileges' "$work/lintian.log")"
pass "lintian: no errors, no warnings; nothing pedantic or informational beyond the override file's"

# The Depends field as package names (versions and alternatives dropped), and
# every installed package they pull in.
depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|/,/g' | tr ',' '\n' | awk 'NF { print $1 }')
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $depends | grep -v '^ ' | sort -u >"$work/closure"
[[ -s "$work/closure" ]] || fail "no installed package satisfies the Depends: $depends"
# The dialog templates are measured for this font.
grep -qx fonts-ipafont-gothic <<<"$depends" || fail "the Depends lack the dialog font: $depends"

mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/available"
xargs dpkg-query -s <"$work/closure" >"$root/var/lib/dpkg/status" 2>/dev/null
find "$root" | sort >"$work/before"

dpkg --root="$root" -i "$deb" >"$work/install.log" 2>&1 ||
    fail "dpkg could not install the package: $(grep -v 'files list file' "$work/install.log")"
pass "installs without forcing anything, its Depends met by this release's packages"

# Every file the package holds, and where it goes: the desktop finds the menu
# entry, the icon theme, the software centre's metainfo and the man page there.
(cd "$root" && find usr -type f | sort) >"$work/installed"
diff -u - "$work/installed" <<'FILES' || fail "the package's files are not the expected ones"
usr/bin/zentil
usr/lib/x86_64-linux-gnu/zentil/zentil_alsa.so
usr/lib/x86_64-linux-gnu/zentil/zentil_audio.so
usr/share/applications/org.zentil.Zentil.desktop
usr/share/doc/zentil/changelog.gz
usr/share/doc/zentil/copyright
usr/share/icons/hicolor/16x16/apps/zentil.png
usr/share/icons/hicolor/32x32/apps/zentil.png
usr/share/icons/hicolor/48x48/apps/zentil.png
usr/share/icons/hicolor/scalable/apps/zentil.svg
usr/share/lintian/overrides/zentil
usr/share/man/man1/zentil.1.gz
usr/share/metainfo/org.zentil.Zentil.metainfo.xml
usr/share/zentil/Kaan.wav
usr/share/zentil/Pi.wav
FILES
find "$root/usr" -type f -not -perm -u=r -o -type f -perm /go=w | grep . && fail "files with odd permissions"
[[ -x "$root/usr/bin/zentil" ]] || fail "the program is not executable"
pass "every file where the desktop looks for it"

appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 ||
    fail "the installed tree does not validate: $(cat "$work/tree.log")"
desktop-file-validate "$root/usr/share/applications/org.zentil.Zentil.desktop" ||
    fail "the installed menu entry does not validate"
MANPATH="$root/usr/share/man" man -w zentil >/dev/null 2>&1 || fail "man does not find the installed page"
pass "the software centre finds the metainfo, its menu entry and icon; man finds the page"

unshare --mount --propagation private -- bash "$here/installed_run.sh" "$root" "$build" "$deb" "$work/closure" ||
    fail "the installed program"

dpkg --root="$root" --purge zentil >"$work/remove.log" 2>&1 ||
    fail "dpkg could not remove the package: $(grep -v 'files list file' "$work/remove.log")"
dpkg-query --admindir="$root/var/lib/dpkg" -W zentil >/dev/null 2>&1 && fail "the package database still knows it"
ls "$root/var/lib/dpkg/info" | grep -q '^zentil\.' && fail "its control files stayed behind"
find "$root" -path "$root/var/lib/dpkg" -prune -o -print | sort >"$work/after"
diff -u <(grep -v "^$root/var/lib/dpkg" "$work/before") "$work/after" ||
    fail "removing the package left files or folders behind"
pass "removing it leaves nothing behind"
