# Reads a Wayland client's protocol trace (WAYLAND_DEBUG=client) and exits 0 when the client's
# first toplevel, the game's main window, is the active window as far as Qt is concerned, so
# that a key sent from now on meets an active window and its shortcuts act. Qt takes a window
# to be active once the compositor's keyboard has entered its surface, but hands that on only
# when the next answer to a display sync comes back: a key the compositor sends before that
# answer reaches a window that is not yet active, and a shortcut key then does nothing.

# The main window's surface, from the request that made it the first shell surface.
main == "" && /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
    main = $0; sub(/.*, /, "", main); sub(/\).*/, "", main)
    next
}

# Sync callbacks asked for and not yet answered.
/-> wl_display@1\.sync\(new id wl_callback@[0-9]+\)/ {
    id = $0; sub(/.*new id /, "", id); sub(/\).*/, "", id)
    pending[id] = 1
    next
}

/\] wl_keyboard@[0-9]+\.enter\(/ {
    on_main = main != "" && index($0, ", " main ", ") > 0
    active = 0
    next
}

/\] wl_keyboard@[0-9]+\.leave\(/ {
    on_main = 0
    active = 0
    next
}

/\] wl_callback@[0-9]+\.done\(/ {
    id = $0; sub(/.*\] /, "", id); sub(/\.done.*/, "", id)
    if (id in pending) {
        delete pending[id]
        if (on_main) active = 1
    }
}

END { exit !active }
