# shellcheck shell=bash
# Shell functions for a private accessibility stack, as a desktop session starts it for a screen
# reader's user: a session bus of the test's own, at-spi2-core's bus launcher with its registry,
# and accessibility switched on before the program starts (Qt asks only once, at its start). HOME
# and the XDG folders lie in the test's scratch folder, since switching accessibility on writes
# the desktop's settings. Source after x_session.sh and session_bus.sh, and call after
# prepare_x_test.

accessibility_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Starts the session bus and the accessibility bus on it, with the registry's IsEnabled set.
start_accessibility_bus() {
    accessibility_environment
    start_session_bus
    start_accessibility_launcher
}

# Starts the accessibility bus on the session bus a desktop's compositor already runs on
# (compositors.sh), with the registry's IsEnabled set, for programs started after it.
add_accessibility_bus() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus to add the accessibility bus to"
    accessibility_environment
    start_accessibility_launcher
}

# The home, settings and runtime folders of a desktop session, in the scratch folder.
accessibility_environment() {
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
    export XDG_CACHE_HOME=$work/home/.cache
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    make_runtime_dir
    unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    # The tests' Python reads the bus through atspi_client.py, beside this file.
    export PYTHONPATH=$accessibility_support_dir
}

# at-spi2-core's bus launcher and registry on the session bus.
start_accessibility_launcher() {
    "${bound_to_test[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        >"$work/bus-launcher.log" 2>&1 &
    end_with_session $!
    wait_for accessibility_bus_owned || fail "the accessibility bus did not start"
}

# Whether the accessibility bus's launcher has taken its name on the session bus. Asked this way,
# not by introspecting the name, which would start a second launcher by activation.
accessibility_bus_owned() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner org.a11y.Bus | grep -q true
}

# Waits until the game shows the player exactly what is asked, read over the bus: "counter
# CAPTION NUMBER" or "alert TEXT" (see read_on_the_bus.py); fails the test with what it shows.
reads_on_the_bus() {
    /usr/bin/python3 "$accessibility_support_dir/read_on_the_bus.py" "$@" ||
        fail "the game does not show $*"
}

# "x y width height" on the screen of the object of role $1 named $2, read over the bus: its
# whole widget, where the pixels show only the part its parent leaves unclipped.
place_on_the_bus() {
    /usr/bin/python3 "$accessibility_support_dir/place_on_the_bus.py" "$1" "$2" ||
        fail "the bus tells no place of the $1 $2"
}

# Hits the target $1 times in a game just started, with its press action over the bus, and waits
# until Centri counts them. A pointer's hit needs the target found on the screen, pressed and
# seen moving, each time: on a loaded machine, more hits than a countdown holds.
hit_on_the_bus() {
    /usr/bin/python3 "$accessibility_support_dir/hit_on_the_bus.py" "$1" ||
        fail "the target could not be pressed over the bus"
    reads_on_the_bus counter Centri "$1"
}
