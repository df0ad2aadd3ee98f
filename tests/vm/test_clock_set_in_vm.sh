# The wall clock really set, forward and back, and the machine really
# suspended, under the second ticker: in a virtual machine of the test's own
# (Debian's cloud kernel under qemu's software emulation), whose first and
# only process is clock_set_probe, so the machine that runs the tests keeps
# its clock and stays awake. A faked clock cannot show this: the faking
# library never sets the kernel's clock, so the kernel's notice of a setting
# is seen only here.
#
#   test_clock_set_in_vm.sh path/to/clock_set_probe
set -uo pipefail

probe=$(realpath "${1:?usage: test_clock_set_in_vm.sh path/to/clock_set_probe}")
fail() { echo "FAIL: $*" >&2; exit 1; }

kernel=$(ls -v /boot/vmlinuz-*-cloud-amd64 2>/dev/null | tail -n 1)
[[ -n "$kernel" ]] || fail "no cloud kernel in /boot (package linux-image-cloud-amd64)"
if [[ ! -r "$kernel" ]]; then
    # Debian keeps its kernels readable by root alone.
    echo "skipped: $kernel is readable by root only"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zentil-vm.XXXXXX")
qemu_pid=
cleanup() {
    [[ -n "$qemu_pid" ]] && kill -KILL "$qemu_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The probe as /init, with every shared library it loads at the path the
# loader looks for it.
root="$work/root"
mkdir -p "$root"
cp "$probe" "$root/init"
while read -r library; do
    mkdir -p "$root$(dirname "$library")"
    cp -L "$library" "$root$library"
done < <(ldd "$probe" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }')
(cd "$root" && find . | cpio -o -H newc --quiet) > "$work/initrd" || fail "cannot pack the probe's root"

# panic=-1 and -no-reboot: a probe that dies ends the machine instead of hanging it.
qemu-system-x86_64 -accel tcg -m 512 -nographic -no-reboot -nodefaults -serial stdio \
    -kernel "$kernel" -initrd "$work/initrd" -append "console=ttyS0 quiet panic=-1" \
    > "$work/console" 2>&1 </dev/null &
qemu_pid=$!
for ((waited = 0; waited < 240; waited++)); do
    kill -0 "$qemu_pid" 2>/dev/null || break
    sleep 1
done
kill -0 "$qemu_pid" 2>/dev/null && fail "the virtual machine was still running after 240 s: $(tail -n 20 "$work/console")"
wait "$qemu_pid"
qemu_pid=

# The console's lines without the firmware's terminal controls.
tr -d '\r' < "$work/console" | sed -E $'s/\x1b(\\[[0-9;?]*[A-Za-z]|c)//g' > "$work/lines"
grep -a -E '^(an hour|a suspend|PASS|FAIL)' "$work/lines"
grep -a -q -x 'PASS' "$work/lines" && exit 0
echo "--- the virtual machine's console:" >&2
tail -n 40 "$work/lines" >&2
fail "the probe did not pass"
