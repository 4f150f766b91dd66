// How true the countdown keeps time: whole games on the real window, started with its start
// button, at 1000 ms (Medio) and at 500 ms (Impossibile), while a spinning process keeps the
// other processor busy. Every period of the window's tick timer is compared with the nominal
// interval, and each game's length, from the click to the end, with 21 intervals. Two bare
// QTimers run beside it over the same span as references: Qt's default, coarse, one and a
// precise one, the best the toolkit gives on this machine at that moment.
//
// Usage: countdown_fidelity [GAMES_PER_LEVEL]
#include "ChildProcess.h"
#include "CircleShape.h"
#include "GameWatch.h"
#include "ModalBoxCloser.h"
#include "NamedControl.h"
#include "ReferenceTicks.h"
#include "SilentSounds.h"
#include "Statistics.h"
#include "TForm1.h"
#include "TickTimer.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace guizzoli;
using namespace guizzoli::bench;

constexpr int ticksPerGame = 21;

struct LevelUnderTest {
    const char* selector;
    int intervalMs;
};

struct Reference {
    const char* name;
    ReferenceTicks ticks;
};
using References = std::array<Reference, 2>;

/// The periods and game lengths of one timer at one interval, pooled over the games.
struct Timing {
    std::vector<double> deviationsMs;   ///< each period's, unsigned
    std::vector<double> lengthErrorsMs; ///< each game's length less 21 intervals

    void add(const TickRecord& record, double lengthMs, int intervalMs) {
        for (const double period : record.periodsMs()) {
            deviationsMs.push_back(std::abs(period - intervalMs));
        }
        lengthErrorsMs.push_back(lengthMs - ticksPerGame * intervalMs);
    }

    double worstLengthErrorMs() const {
        double worst = 0;
        for (const double error : lengthErrorsMs) {
            worst = std::abs(error) > std::abs(worst) ? error : worst;
        }
        return worst;
    }

    double maximumMs() const {
        return deviationsMs.empty() ? 0 : *std::ranges::max_element(deviationsMs);
    }
};

double millisecondsBetween(TickRecord::Clock::time_point from, TickRecord::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void printRow(const char* timer, int intervalMs, const Timing& timing, const char* verdict) {
    std::printf("%-28s %5d ms %6zu %12.3f %12.3f %+14.3f   %s\n", timer, intervalMs,
                timing.deviationsMs.size(), median(timing.deviationsMs), timing.maximumMs(),
                timing.worstLengthErrorMs(), verdict);
}

bool meetsTargets(const Timing& timing) {
    return median(timing.deviationsMs) <= 0.5 && timing.maximumMs() <= 3 &&
           std::abs(timing.worstLengthErrorMs()) <= 10;
}

/// Plays `games` games at one level with the references beside; false if one did not run its
/// course.
bool playLevel(TForm1& form, GameWatch& watch, References& references, const LevelUnderTest& level,
               int games, Timing& game, std::array<Timing, 2>& referenceTimings) {
    namedControl<QRadioButton>(form, level.selector).click();
    constexpr int slackMs = 10000;
    for (int played = 0; played < games; ++played) {
        QSignalSpy idle(&watch, &GameWatch::boardIdle);
        std::vector<std::unique_ptr<QSignalSpy>> referencesDone;
        for (Reference& reference : references) {
            referencesDone.push_back(
                std::make_unique<QSignalSpy>(&reference.ticks, &ReferenceTicks::finished));
        }
        watch.start();
        for (Reference& reference : references) {
            reference.ticks.start(level.intervalMs, ticksPerGame);
        }
        bool ranItsCourse = idle.wait(ticksPerGame * level.intervalMs + slackMs) &&
                            watch.ticks().ticks.size() == ticksPerGame;
        for (const auto& done : referencesDone) {
            ranItsCourse = ranItsCourse && (done->count() > 0 || done->wait(slackMs));
        }
        if (!ranItsCourse) {
            std::fprintf(stderr, "countdown_fidelity: a game at %s did not run its course\n",
                         level.selector);
            return false;
        }
        game.add(watch.ticks(), millisecondsBetween(watch.ticks().started, watch.ended()),
                 level.intervalMs);
        for (std::size_t which = 0; which < references.size(); ++which) {
            const TickRecord& ticks = references[which].ticks.ticks();
            referenceTimings[which].add(
                ticks, millisecondsBetween(ticks.started, ticks.ticks.back()), level.intervalMs);
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const int gamesPerLevel = argc > 1 ? std::stoi(argv[1]) : 3;
    try {
        // The load first, before the application has threads that a fork would copy. It is held
        // to the last processor, so that it keeps that one busy rather than the game's.
        const unsigned lastProcessor = std::max(1U, std::thread::hardware_concurrency()) - 1;
        ChildProcess busyCore({"taskset", "--cpu-list", std::to_string(lastProcessor), "sh", "-c",
                               "while :; do :; done"});
        QApplication application(argc, argv);
        SilentSounds sounds;
        TForm1 form(sounds, QStringLiteral("Guizzoli"));
        form.show();
        ModalBoxCloser closer;

        auto* tickClock = namedControl<TickTimer>(form, "Timer1").findChild<QTimer*>();
        if (tickClock == nullptr) {
            throw std::runtime_error("the tick timer's clock is not to be found");
        }
        GameWatch watch(*tickClock, namedControl<CircleShape>(form, "Cerchio"),
                        namedControl<QPushButton>(form, "Inizia"));
        References references{{{"QTimer (CoarseTimer), ref.", ReferenceTicks(Qt::CoarseTimer)},
                               {"QTimer (PreciseTimer), ref.", ReferenceTicks(Qt::PreciseTimer)}}};

        std::printf("Countdown, %d games per interval, the other processor kept busy\n",
                    gamesPerLevel);
        std::printf("%-28s %8s %6s %12s %12s %14s   %s\n", "timer", "interval", "ticks",
                    "median |dev|", "max |dev|", "game - 21 ivl", "targets 0.5 / 3 / 10 ms");
        bool complete = true;
        for (const LevelUnderTest level :
             {LevelUnderTest{"Medio", 1000}, LevelUnderTest{"Impossibile", 500}}) {
            Timing game;
            std::array<Timing, 2> referenceTimings;
            complete =
                playLevel(form, watch, references, level, gamesPerLevel, game, referenceTimings) &&
                complete;
            printRow("the window's TickTimer", level.intervalMs, game,
                     meetsTargets(game) ? "met" : "MISSED");
            for (std::size_t which = 0; which < references.size(); ++which) {
                printRow(references[which].name, level.intervalMs, referenceTimings[which],
                         "reference");
            }
        }
        return complete ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "countdown_fidelity: %s\n", error.what());
        return 1;
    }
}
