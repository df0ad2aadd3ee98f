# PipeWire (with its PulseAudio server and session manager) restarting while
# the clock runs, and starting only after it: the next alarm is heard each time.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
source "$(dirname "$0")/server_restart_lib.sh"

e2e_start_display
restart_between_alarms pipewire
start_after_the_clock pipewire
