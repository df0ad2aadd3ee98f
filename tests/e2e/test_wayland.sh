# On Wayland proper no window is told where it is; the clock must not save
# the position Qt reports instead (0,0) over the stored one. A start, a
# while shown, and the save at the end leave the stored place in the file.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston_lib.sh"
e2e_start_weston
unset DISPLAY  # only Wayland

write_ini <<'INI'
[Window]
xWindowOrg=200
yWindowOrg=150
xWindowSize=85
yWindowSize=120
[Color]
nColorBack=0xff0000
INI
QT_QPA_PLATFORM=wayland e2e_start_clock

shown() {
    weston_screenshot "$E2E_TMP/screen.png" && [[ "$(colour_box "$E2E_TMP/screen.png" '#0000ff')" == *" 85 120" ]]
}
wait_until 10 shown || fail "the clock was not shown on Wayland ($(colour_box "$E2E_TMP/screen.png" '#0000ff'))"
sleep 2  # the compositor's configure events have reached the clock
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "200,150" ]] ||
    fail "while shown the file holds $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg), not the stored 200,150"
stop_clock "on Wayland"
[[ "$(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg)" == "200,150" ]] ||
    fail "the save at the end wrote $(ini_value Window xWindowOrg),$(ini_value Window yWindowOrg), not the stored 200,150"
[[ "$(ini_value Window xWindowSize)x$(ini_value Window yWindowSize)" == "85x120" ]] || fail "the size was not kept"
pass "on Wayland the stored place stays in the file"
