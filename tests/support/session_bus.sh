# shellcheck shell=bash
# A session bus of the test's own, as a desktop session has one, started on the private session
# of x_session.sh and ended with it. Source x_session.sh first.

# Starts the bus and exports DBUS_SESSION_BUS_ADDRESS. With a path in $1 the bus listens there,
# and starts none of the services it would start on demand, whose doings a test that watches
# the program would take for the program's own.
start_session_bus() {
    local socket=${1:-} config=(--session)
    if [ -n "$socket" ]; then
        sed -e '/<standard_session_servicedirs *\/>/d' \
            -e "s|<listen>.*</listen>|<listen>unix:path=$socket</listen>|" \
            /usr/share/dbus-1/session.conf >"$work/bus.conf"
        config=(--config-file="$work/bus.conf")
    fi
    rm -f "$work/bus"
    "${bound_to_test[@]}" dbus-daemon "${config[@]}" --nofork --nopidfile --print-address=3 \
        3>"$work/bus" 2>"$work/bus.log" &
    end_with_session $!
    wait_for grep -q '^unix:' "$work/bus" || { cat "$work/bus.log" >&2; fail "no session bus"; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
