// The sanitizers' options for every program of a sanitized build, the game and the tests' own
// tools alike, so that a run by ctest, by a test script or by hand judges the program the same
// way as the test command does.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Allocations the toolkit's libraries keep until exit, not the program's.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           // Protocol objects Qt's Wayland plugin leaves to the Wayland client library at exit.
           "leak:libwayland-client.so\n";
}

} // extern "C"
