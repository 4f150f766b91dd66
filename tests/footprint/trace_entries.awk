# Reads strace's lines and prints one line a call that writes to the file system, opens or uses
# a socket, or starts a program: "kind<TAB>what<TAB>outcome". Paths under `home` and `runtime`,
# the display's number and the machine's id are written as names, so that runs compare.

function outcome(line) {
    if (match(line, /= -1 [A-Z]+/)) {
        return substr(line, RSTART + 5, RLENGTH - 5)
    }
    return "done"
}

function named(path) {
    gsub(/^"|"$/, "", path)
    if (index(path, runtime) == 1) {
        path = "$XDG_RUNTIME_DIR" substr(path, length(runtime) + 1)
    }
    if (index(path, home) == 1) {
        path = "~" substr(path, length(home) + 1)
    }
    gsub("/tmp/.X11-unix/X" display "$", "/tmp/.X11-unix/X<n>", path)
    gsub(machine, "<machine-id>", path)
    return path
}

function first_path(line) {
    match(line, /"[^"]*"/)
    return substr(line, RSTART, RLENGTH)
}

{
    call = $0
    sub(/^[0-9]+ +/, "", call) # the process id, when a trace holds several
    name = call
    sub(/\(.*/, "", name)
}

name ~ /^(open|openat|openat2)$/ && call ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ {
    print "write\t" named(first_path(call)) "\t" outcome(call)
    next
}

name ~ /^(creat|truncate|mkdir|mkdirat|rmdir|unlink|unlinkat)$/ ||
name ~ /^(rename|renameat|renameat2|link|linkat|symlink|symlinkat)$/ {
    print "write\t" named(first_path(call)) " (" name ")\t" outcome(call)
    next
}

name == "socket" {
    family = call
    sub(/^socket\(/, "", family)
    sub(/,.*/, "", family)
    print "socket\t" family "\t" outcome(call)
    next
}

name == "connect" || name == "bind" {
    address = call
    if (match(call, /sun_path=@?"[^"]*"/)) {
        address = substr(call, RSTART + 9, RLENGTH - 9)
        abstract = address ~ /^@/
        sub(/^@/, "", address)
        address = (abstract ? "@" : "") named(address)
    } else if (match(call, /\{[^}]*\}/)) {
        address = substr(call, RSTART, RLENGTH)
    }
    print name "\t" address "\t" outcome(call)
    next
}

name == "listen" {
    print "listen\t" call "\t" outcome(call)
    next
}

name ~ /^execve/ {
    program = first_path(call)
    gsub(/"/, "", program)
    sub(/.*\//, "", program)
    print "program\t" program "\t" outcome(call)
}
