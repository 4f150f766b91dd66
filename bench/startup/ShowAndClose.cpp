// Runs a program until it has shown its window and gone quiet, then closes the window as a
// window manager would and waits for the program to end. Under a profiler this gives two
// programs the same cut-off: the first frame and everything done before it, then a clean quit.
//
// Usage: show_and_close PROGRAM [ARGUMENT...]
#include "ProcessUsage.h"
#include "ShownProgram.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace guizzoli::bench;
    using namespace std::chrono_literals;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    try {
        // Generous: under a profiler a program runs some fifty times slower.
        MapWatcher watcher;
        ShownProgram shown(watcher, std::vector<std::string>(argv + 1, argv + argc), 300s);
        if (!waitUntilQuiet(shown.pid(), 1s, 120s)) {
            std::fprintf(stderr, "show_and_close: %s never went quiet\n", argv[1]);
        }
        const auto status = shown.close(300s);
        return status.value_or(1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "show_and_close: %s\n", error.what());
        return 1;
    }
}
