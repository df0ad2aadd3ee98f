#!/usr/bin/env bash
# The README's commands on a fresh Debian 12 or 13, in a newcomer's order. In a
# minimal root of that release (debootstrap's minbase: nothing but the
# essential packages and apt) holding a clone of this checkout's committed HEAD:
#   ./run                 until the clock's window is mapped, then SIGTERM: exit 0
#   ./test                every test passes
#   scripts/build-deb.sh  and apt-get install ./build-deb/zentil_*.deb, whose
#                         version names the release (~deb12, ~deb13)
#   zentil --version      from the installed package
# and in a second fresh root the package alone (its Depends, no Recommends):
# the default clock's date line and digital time lie wholly inside its window.
#
# The X server of both clocks runs here, outside the roots (a client reaches it
# through its abstract socket), and so does every probe: nothing is installed
# in a root but what the README's commands install themselves.
#
#   scripts/fresh-root-check.sh [bookworm|trixie]    (as root; default bookworm)
#
# debootstrap's download is kept as a tarball per release in $ZENTIL_ROOT_CACHE
# (/var/cache/zentil/RELEASE-minbase.tgz), renewed after a week. Everything
# else it makes, roots, mounts and processes, it removes again, also when it
# fails. Its logs stay in $ZENTIL_FRESH_ROOT_LOGS when that is set.
set -euo pipefail
release=${1:-bookworm}
case $release in
  bookworm) debian=12 ;;
  trixie) debian=13 ;;
  *) echo "fresh-root-check: no Debian release $release (bookworm or trixie)" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(git -C "$here" rev-parse --show-toplevel)
((EUID == 0)) || { echo "fresh-root-check: must run as root (debootstrap, chroot, mount)" >&2; exit 1; }

# Every mount lives in a mount namespace of its own, so none outlives the run
# or is seen by anyone else.
if [[ "${ZENTIL_FRESH_ROOT_NAMESPACE:-}" != 1 ]]; then
  ZENTIL_FRESH_ROOT_NAMESPACE=1 exec unshare --mount --propagation private -- "$0" "$@"
fi

"$here/deps.sh" fresh-root
cache=${ZENTIL_ROOT_CACHE:-/var/cache/zentil}
tarball=$cache/$release-minbase.tgz
# The mirror apt uses here for the main archive (a release, not its -updates or
# -security), as in a newcomer's own sources; it serves every release.
mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
  awk '$1 !~ /-/ { print $2; exit }')
mirror=${mirror:-http://deb.debian.org/debian/}
work=$(mktemp -d /var/tmp/zentil-fresh-root.XXXXXX)
logs=${ZENTIL_FRESH_ROOT_LOGS:-$work/logs}
mkdir -p "$logs"
roots=() pids=()
started=$SECONDS

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "ok: $* ($((SECONDS - started)) s)"; }
# show LOG: the end of a log, for a failure.
show() { echo "--- last lines of $1:" >&2; tail -n 40 "$1" >&2; }
# show_failed_tests LOG: which tests of ctest's runs failed, and what each
# printed, since the log's end shows only the last of its runs.
show_failed_tests() {
  echo "--- failed tests in $1:" >&2
  grep -E '\*\*\*(Failed|Timeout|Exception)|^FAIL' "$1" >&2 || true
  awk '/\*\*\*(Failed|Timeout|Exception)/ { out = 40 } out-- > 0' "$1" >&2
}

cleanup() {
  local root pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for root in "${roots[@]}"; do
    # What a command in the root left running (a test's server, a stuck clock).
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
      [[ "$(readlink "/proc/$pid/root" 2>/dev/null)" == "$root" ]] && kill -KILL "$pid" 2>/dev/null || true
    done
  done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  for root in "${roots[@]}"; do
    umount --recursive "$root" 2>/dev/null || umount --recursive --lazy "$root" 2>/dev/null || true
  done
  # Removed only when nothing is mounted in it any more.
  if findmnt --list --noheadings -o TARGET | grep -q "^$work/"; then
    echo "fresh-root-check: something is still mounted in $work, left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The packages of a minimal root, downloaded once.
if [[ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]]; then
  mkdir -p "$cache"
  roots+=("$work/download")
  # A name of its own, for a check of another worktree downloading at the same time.
  debootstrap --variant=minbase --make-tarball="$tarball.$$.new" "$release" "$work/download" "$mirror" \
    >"$logs/debootstrap-download.log" 2>&1 || { show "$logs/debootstrap-download.log"; fail "debootstrap could not download"; }
  mv "$tarball.$$.new" "$tarball"
  pass "debootstrap's packages downloaded into $tarball"
fi

# make_root DIR: a fresh minimal root, with what a running system has mounted.
# The root is a mount point of its own, or unshare's private propagation
# (the package test) fails in it.
make_root() {
  local root=$1
  roots+=("$root")
  debootstrap --variant=minbase --unpack-tarball="$tarball" "$release" "$root" "$mirror" \
    >"$logs/debootstrap-$(basename "$root").log" 2>&1 ||
    { show "$logs/debootstrap-$(basename "$root").log"; fail "debootstrap could not make $root"; }
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# in_root ROOT COMMAND: COMMAND by bash in the clone's folder, as root with a
# newcomer's plain environment (a clock is given this machine's display).
in_root() {
  chroot "$1" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb bash -c "cd /root/zentil 2>/dev/null; $2" </dev/null
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$logs/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$logs/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# descends PID ANCESTOR: PID is ANCESTOR or one of its descendants.
descends() {
  local pid=$1
  while ((pid > 1)); do
    ((pid == $2)) && return 0
    pid=$(awk '{ print $4 }' "/proc/$pid/stat" 2>/dev/null) || return 1
  done
  return 1
}

# wait_for_clock STARTER LOG SECONDS: once the window "Zentil" of a process
# that the background job STARTER started is mapped, prints the window's id
# and sets CLOCK to that process.
wait_for_clock() {
  local starter=$1 log=$2 deadline=$((SECONDS + $3)) id pid
  while ((SECONDS < deadline)); do
    for id in $(xdotool search --onlyvisible --name '^Zentil$' 2>/dev/null); do
      pid=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
      descends "$pid" "$starter" && { CLOCK=$pid; echo "$id"; return 0; }
    done
    kill -0 "$starter" 2>/dev/null || { show "$log"; fail "the clock ended before its window was mapped"; }
    sleep 2
  done
  show "$log"
  fail "no clock window after $3 s"
}

# stop_clock STARTER: SIGTERM to the clock, which must end by itself with 0
# (the job's status is the clock's: chroot, env, bash and ./run exec it).
stop_clock() {
  local status=0
  kill -TERM "$CLOCK"
  wait "$1" || status=$?
  ((status == 0)) || fail "the clock ended with $status on SIGTERM"
}

make_root "$work/newcomer"
newcomer=$work/newcomer
git clone --quiet --no-hardlinks "$checkout" "$newcomer/root/zentil"
pass "a minimal Debian $debian root with a clone of $(git -C "$checkout" rev-parse --short HEAD)"

in_root "$newcomer" "DISPLAY=$DISPLAY exec ./run" >"$logs/run.log" 2>&1 &
clock=$!
pids+=("$clock")
wait_for_clock "$clock" "$logs/run.log" 1200 >"$work/window"
[[ "$(readlink "/proc/$CLOCK/exe")" == "$newcomer/root/zentil/build/zentil" ]] ||
  fail "the window belongs to $(readlink "/proc/$CLOCK/exe")"
pass "./run installed what it needs, built the clock and mapped its window"
stop_clock "$clock"
pass "the clock ended with 0 on SIGTERM"

in_root "$newcomer" './test' >"$logs/test.log" 2>&1 ||
  { show_failed_tests "$logs/test.log"; show "$logs/test.log"; fail "./test"; }
pass "./test: $(grep -E 'tests passed' "$logs/test.log" | paste -sd ';' -)"

in_root "$newcomer" 'scripts/build-deb.sh && apt-get -o DPkg::Lock::Timeout=600 install -y ./build-deb/zentil_*.deb' \
  >"$logs/package.log" 2>&1 || { show "$logs/package.log"; fail "scripts/build-deb.sh and its installation"; }
version=$(sed -n 's/^project(zentil VERSION \([0-9.]*\).*/\1/p' "$checkout/CMakeLists.txt")
said=$(in_root "$newcomer" 'cd / && zentil --version') || fail "the installed zentil --version failed: $said"
[[ "$said" == *"$version"* && "$(in_root "$newcomer" 'command -v zentil')" == /usr/bin/zentil ]] ||
  fail "the installed zentil --version says: $said"
installed=$(in_root "$newcomer" "dpkg-query -W -f '\${Version}' zentil")
[[ "$installed" == "$version~deb$debian" ]] || fail "the package built on Debian $debian has the version $installed"
pass "the package $installed built and installed; /usr/bin/zentil --version says: $said"

# The package alone in a fresh root, the default clock on default settings.
make_root "$work/package"
package=$work/package
cp "$newcomer"/root/zentil/build-deb/zentil_*.deb "$package/root/"
in_root "$package" 'apt-get update -qq && apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends /root/zentil_*.deb' \
  >"$logs/package-alone.log" 2>&1 || { show "$logs/package-alone.log"; fail "the package does not install alone"; }
# picture_of_clock NAME: the default clock of the package root, from default
# settings, in $logs/NAME.png.
picture_of_clock() {
  local clock window x y width height
  rm -rf "$package/root/.config/zentil"
  in_root "$package" "DISPLAY=$DISPLAY exec zentil" >"$logs/$1.log" 2>&1 &
  clock=$!
  pids+=("$clock")
  wait_for_clock "$clock" "$logs/$1.log" 60 >"$work/window"
  window=$(cat "$work/window")
  [[ "$(readlink "/proc/$CLOCK/exe")" == "$package/usr/bin/zentil" ]] ||
    fail "the window belongs to $(readlink "/proc/$CLOCK/exe")"
  sleep 2  # let it paint
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')
  read -r width height < <(xwininfo -id "$window" | awk '/Width:/ { w = $NF } /Height:/ { print w, $NF }')
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${width}x${height}+${x}+${y}" +repage "$logs/$1.png"
  stop_clock "$clock"
}
# fonts: the font packages installed in the package root.
fonts() {
  dpkg-query --admindir="$package/var/lib/dpkg" -W -f '${db:Status-Status} ${Package}\n' 'fonts-*' |
    awk '$1 == "installed" { print $2 }' | paste -sd ' ' -
}

picture_of_clock package-clock
bash "$checkout/tests/package/lines_inside_window.sh" "$logs/package-clock.png" ||
  fail "the default clock of the package alone (fonts: $(fonts)) cuts its text"
pass "the package alone draws the default clock's text inside its window (fonts: $(fonts))"
# The same with DejaVu in place of the URW fonts, fontconfig's usual default:
# the check must see the lines cut, or it proves nothing.
in_root "$package" 'apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends fonts-dejavu-core &&
  dpkg --remove --force-depends fonts-urw-base35' >>"$logs/package-alone.log" 2>&1 ||
  { show "$logs/package-alone.log"; fail "DejaVu could not take the URW fonts' place"; }
picture_of_clock package-clock-without-urw
found=$(bash "$checkout/tests/package/lines_inside_window.sh" "$logs/package-clock-without-urw.png" 2>&1) &&
  fail "with DejaVu instead of the URW fonts (fonts: $(fonts)) the check still finds the text inside the window: $found"
pass "with DejaVu instead of the URW fonts (fonts: $(fonts)) the same check finds the lines cut: $(grep -c 'is cut' <<<"$found") of 2"
echo "fresh-root-check: all passed in $((SECONDS - started)) s"
