// What a shown window costs while nothing happens, summed over all the program's threads: its
// wake-ups (context switches) per second and its processor time, for the game and the reference
// side by side. Then the game again during a game that nobody plays, started with its F5 key:
// ideally only the ticks and the repaints they bring wake it.
//
// Usage: idle_cost SECONDS GAME REFERENCE
#include "ChildProcess.h"
#include "ProcessUsage.h"
#include "ShownProgram.h"

#include <cstdio>
#include <exception>
#include <string>
#include <thread>

namespace {

using namespace guizzoli::bench;
using namespace std::chrono_literals;

ProcessUsage usageOver(pid_t pid, std::chrono::seconds span) {
    const ProcessUsage before = ProcessUsage::of(pid);
    std::this_thread::sleep_for(span); // the span measured, not a wait for something
    return ProcessUsage::of(pid) - before;
}

void report(const char* name, const char* state, const ProcessUsage& usage,
            std::chrono::seconds span) {
    std::printf("%-10s %-14s %7.2f wake-ups/s, %5lld ms processor time in %lld s\n", name, state,
                static_cast<double>(usage.contextSwitches) / static_cast<double>(span.count()),
                static_cast<long long>(usage.cpuTime.count()),
                static_cast<long long>(span.count()));
}

/// Shows the program and measures it idle; with `startGame`, also during a game started by F5.
bool measure(MapWatcher& watcher, const char* name, const std::string& program,
             std::chrono::seconds span, bool startGame) {
    ShownProgram shown(watcher, {program}, 30s);
    if (!waitUntilQuiet(shown.pid(), 500ms, 10s)) {
        std::printf("%-10s never went quiet after showing its window\n", name);
    }
    report(name, "idle", usageOver(shown.pid(), span), span);
    bool started = true;
    if (startGame) {
        // The key goes to the focused window, as from the keyboard.
        started = runToEnd(
            {"xdotool", "windowfocus", "--sync", std::to_string(shown.window()), "key", "F5"}, 10s);
        // Ticks come a second apart: the start's own work is over before the first one.
        waitUntilQuiet(shown.pid(), 300ms, 5s);
        const ProcessUsage playing = usageOver(shown.pid(), span);
        report(name, "during a game", playing, span);
        started = started && playing.contextSwitches >= span.count();
        if (!started) {
            std::printf("%-10s no game was seen running\n", name);
        }
    }
    return shown.close(10s) == 0 && started;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SECONDS GAME REFERENCE\n", argv[0]);
        return 2;
    }
    try {
        const std::chrono::seconds span(std::stoi(argv[1]));
        MapWatcher watcher;
        const bool game = measure(watcher, "Guizzoli", argv[2], span, true);
        const bool reference = measure(watcher, "reference", argv[3], span, false);
        return game && reference ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "idle_cost: %s\n", error.what());
        return 1;
    }
}
