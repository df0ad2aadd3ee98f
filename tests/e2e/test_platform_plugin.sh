# When Qt's platform cannot start (its plugin is not installed, or the display
# server it names does not answer), the clock says so in one line naming the
# platform and ends with exit code 1 instead of Qt's abort; it writes nothing.
source "$(dirname "$0")/lib.sh"

# A display number no X server holds, for the unanswered X11 case.
unused_display() {
    local n
    for ((n = 90; n < 200; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
    done
}

# environment | arguments | the platform the line names
cases=(
    "QT_QPA_PLATFORM=no-such-plugin||\"no-such-plugin\""
    "||\"no-such-plugin\"|-platform no-such-plugin"
    "WAYLAND_DISPLAY=wayland-gone||\"wayland\""
    "DISPLAY=$(unused_display)||default"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r environment _ named arguments <<<"$entry"
    label="${environment:-$arguments}"
    # shellcheck disable=SC2086  # the words of a case are meant to split
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment \
        "$ZENTIL" $arguments >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    code=$?
    ((code == 1)) || fail "$label: exit code $code: $(cat "$E2E_TMP/err")"
    [[ $(wc -l <"$E2E_TMP/err") == 1 ]] || fail "$label: not one line: $(cat "$E2E_TMP/err")"
    grep -q "^zentil: Qt cannot open the display through .*$named" "$E2E_TMP/err" ||
        fail "$label: the line does not name $named: $(cat "$E2E_TMP/err")"
    [[ ! -s "$E2E_TMP/out" && ! -e "$INI" ]] || fail "$label: something was written"
    pass "$label: $(cat "$E2E_TMP/err")"
done
