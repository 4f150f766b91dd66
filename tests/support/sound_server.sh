# Shell functions for a private PulseAudio sound server: a null sink, no hardware, a runtime
# folder of its own, ended by its process id. The server logs every stream it is given, with the
# stream's properties, before it answers the client that asked for it: once a program has gone
# on from asking for a sound, the log already holds it. Source this file after x_session.sh: the
# server is ended with the X session.

# Starts the server with its files in $1/pulse, to be ended with the X session, and points
# libpulse's clients at it through PULSE_SERVER.
start_sound_server() {
    local dir=$1/pulse
    mkdir -p -m 700 "$dir" "$dir/home"
    cat >"$dir/server.pa" <<SCRIPT
load-module module-null-sink sink_name=nowhere
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1
set-default-sink nowhere
SCRIPT
    sound_server_log=$dir/server.log
    # Nothing of the caller's session: no display to publish itself on, no session bus to launch.
    "${bound_to_test[@]}" env -i PATH=/usr/bin:/bin HOME="$dir/home" XDG_RUNTIME_DIR="$dir" \
        PULSE_RUNTIME_PATH="$dir" \
        pulseaudio -n -F "$dir/server.pa" --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --high-priority=no --realtime=no --log-target=stderr --log-level=info \
        2>"$sound_server_log" &
    sound_server_pid=$!
    end_with_session "$sound_server_pid"
    if ! wait_for sound_server_ready; then
        echo "the sound server did not start:" >&2
        cat "$sound_server_log" >&2
        return 1
    fi
    export PULSE_SERVER=unix:$dir/native
}

sound_server_ready() {
    running "$sound_server_pid" && grep -q 'Daemon startup complete' "$sound_server_log"
}

# The streams the server has been given so far, in order, one a line: the theme event's id and
# the id of the process that asked for it.
streams_heard() {
    awk '
        function report() { if (open) print (event == "" ? "-" : event), (pid == "" ? "-" : pid) }
        / Created input [0-9]+ / { report(); open = 1; event = ""; pid = ""; next }
        open && /sink-input\.c: +event\.id = "/ {
            event = $0; sub(/.* event\.id = "/, "", event); sub(/"$/, "", event)
        }
        open && /sink-input\.c: +application\.process\.id = "/ {
            pid = $0; sub(/.* application\.process\.id = "/, "", pid); sub(/"$/, "", pid)
        }
        END { report() }
    ' "$sound_server_log"
}
