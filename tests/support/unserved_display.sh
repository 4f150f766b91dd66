# Source this file for unserved_display, which prints an X display name that no server on this
# machine serves, such as ":90".
unserved_display() {
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}
