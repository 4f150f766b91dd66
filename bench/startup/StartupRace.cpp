// Start-up time and peak memory of two programs, launched in turn under the same X server: the
// time from starting each to the map of its window, and its peak resident memory once it has
// shown its window and gone quiet. The order alternates from round to round so that neither
// always follows the other; one round before the counted ones warms the file cache.
//
// Usage: startup_race ROUNDS NAME=PROGRAM NAME=PROGRAM
#include "ProcessUsage.h"
#include "ShownProgram.h"
#include "Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace guizzoli::bench;
using namespace std::chrono_literals;

struct Contender {
    std::string name;
    std::string program;
    std::vector<double> millisecondsToMap;
    std::vector<double> peakKiB;
};

Contender contender(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("expected NAME=PROGRAM, got " + argument);
    }
    return {argument.substr(0, equals), argument.substr(equals + 1), {}, {}};
}

/// One launch: shown, settled, measured, closed. False if it did not quit cleanly.
bool launch(MapWatcher& watcher, Contender& who, bool counted) {
    ShownProgram shown(watcher, {who.program}, 30s);
    const bool quiet = waitUntilQuiet(shown.pid(), 300ms, 10s);
    const long long peak = peakResidentKiB(shown.pid());
    const auto status = shown.close(10s);
    std::printf("%-10s %s mapped after %8.2f ms, peak resident %7lld KiB%s%s\n", who.name.c_str(),
                counted ? "      " : "warm-up", shown.timeToMap().count(), peak,
                quiet ? "" : ", never went quiet", status == 0 ? "" : ", did not quit cleanly");
    if (counted) {
        who.millisecondsToMap.push_back(shown.timeToMap().count());
        who.peakKiB.push_back(static_cast<double>(peak));
    }
    return status == 0;
}

void report(const Contender& measured, const Contender& reference) {
    const double timeMeasured = median(measured.millisecondsToMap);
    const double timeReference = median(reference.millisecondsToMap);
    const double peakMeasured = median(measured.peakKiB);
    const double peakReference = median(reference.peakKiB);
    std::printf("\nmedians of %zu runs each      %10s %10s  ratio\n",
                measured.millisecondsToMap.size(), measured.name.c_str(), reference.name.c_str());
    std::printf("start-up to map (ms)        %10.2f %10.2f  %5.3f\n", timeMeasured, timeReference,
                timeMeasured / timeReference);
    std::printf("peak resident memory (KiB)  %10.0f %10.0f  %5.3f\n", peakMeasured, peakReference,
                peakMeasured / peakReference);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROUNDS NAME=PROGRAM NAME=PROGRAM\n", argv[0]);
        return 2;
    }
    try {
        const int rounds = std::stoi(argv[1]);
        Contender first = contender(argv[2]);
        Contender second = contender(argv[3]);
        MapWatcher watcher;
        bool clean = true;
        for (int round = 0; round <= rounds; ++round) {
            const bool counted = round > 0;
            auto order = round % 2 == 0 ? std::pair{&first, &second} : std::pair{&second, &first};
            clean = launch(watcher, *order.first, counted) && clean;
            clean = launch(watcher, *order.second, counted) && clean;
        }
        report(first, second);
        return clean ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_race: %s\n", error.what());
        return 1;
    }
}
