// What the game's rules cost for one press on the target during a game (count the hit, score
// it, make the target jump), on a board that draws nothing. A tick is measured beside it for
// scale.
#include "NullBoard.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace guizzoli::bench {

namespace {

// A fresh game is started, off the clock, every `stepsPerGame` steps: the counters keep the
// lengths a real game gives them, and a tick never falls after the end.
template <typename Step>
void duringGames(benchmark::State& state, Level level, int stepsPerGame, Step step) {
    NullBoard board(level);
    Game game(board);
    game.FormCreate();
    int steps = stepsPerGame;
    for (auto _ : state) {
        if (steps == stepsPerGame) {
            state.PauseTiming();
            game.IniziaClick();
            steps = 0;
            state.ResumeTiming();
        }
        step(game);
        ++steps;
    }
}

void hitOnTarget(benchmark::State& state, Level level) {
    constexpr int hitsOfAFastPlayer = 100;
    duringGames(state, level, hitsOfAFastPlayer,
                [](Game& game) { game.CerchioMouseDown(MouseButton::Left); });
}

void tick(benchmark::State& state, Level level) {
    constexpr int ticksBeforeTheEnd = 20; // the 21st ends the game
    duringGames(state, level, ticksBeforeTheEnd, [](Game& game) { game.Timer1Timer(); });
}

} // namespace

} // namespace guizzoli::bench

int main(int argc, char** argv) {
    using namespace guizzoli;
    struct NamedLevel {
        const char* name;
        Level level;
    };
    // Medio moves the target alone; Impossibile moves the two decoys with it.
    constexpr NamedLevel levels[] = {{"Medio", Level::Medio}, {"Impossibile", Level::Impossibile}};
    for (const NamedLevel& level : levels) {
        for (const auto& [what, run] :
             {std::pair{"HitOnTarget/", &bench::hitOnTarget}, std::pair{"Tick/", &bench::tick}}) {
            benchmark::RegisterBenchmark((std::string(what) + level.name).c_str(), run, level.level)
                ->Repetitions(15)
                ->ReportAggregatesOnly(true);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
