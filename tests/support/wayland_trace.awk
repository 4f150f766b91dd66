# Writes a Wayland client's protocol trace (WAYLAND_DEBUG=client) in one form, whichever
# libwayland wrote it, so that every reader of a trace matches one form. libwayland 1.21
# (Debian 12) writes an object as interface@id:
#   [  1234.567]  -> wl_display@1.sync(new id wl_callback@3)
#   [  1234.580] wl_keyboard@24.enter(5, wl_surface@12, array[0])
# libwayland 1.23 (Debian 13) writes interface#id, and may name the event queue first:
#   [  1234.567] {Default Queue}  -> wl_display#1.sync(new id wl_callback#3)
#   [  1234.580] {Default Queue} wl_keyboard#24.enter(5, wl_surface#12, array[0])
# The form written is 1.21's. Lines that are not the trace's pass unchanged.

/^\[ *[0-9]+\.[0-9]+\] / {
    line = $0
    # The queue's name, after the time.
    if (match(line, /^\[ *[0-9]+\.[0-9]+\] \{[^}]*\} /)) {
        line = substr(line, 1, index(line, "]") + 1) substr(line, RSTART + RLENGTH)
    }
    # Every object, interface#id, as interface@id.
    out = ""
    while (match(line, /[A-Za-z_][A-Za-z0-9_]*#[0-9]/)) {
        object = substr(line, RSTART, RLENGTH)
        sub(/#/, "@", object)
        out = out substr(line, 1, RSTART - 1) object
        line = substr(line, RSTART + RLENGTH)
    }
    print out line
    next
}

{ print }
