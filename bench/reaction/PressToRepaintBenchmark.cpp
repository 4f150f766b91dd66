// The whole reaction to a press on the target, on the real window (offscreen): from the mouse
// event to the repaint that shows the target at its new place and the new counters, the posted
// update processed and the hit counter's paint event arrived. (The counter, not the target: now
// and then a jump lands where the target already was, which rightly repaints nothing there.)
// Beside it, the reference: the same repaint caused directly through Qt (the circle moved, two
// counters set), without a press or the game.
#include "CircleShape.h"
#include "ModalBoxCloser.h"
#include "NamedControl.h"
#include "SilentSounds.h"
#include "TForm1.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace guizzoli;
using namespace guizzoli::bench;

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int paints_ = 0;
};

struct Window {
    TForm1& form;
    CircleShape& target;
    QLabel& hits;
    QLabel& score;
    QPushButton& start;
    PaintCounter& hitsPaints;
};

/// Times `change` and the repaint it causes, from the change to the posted update processed.
/// Between the timed parts the event loop runs as usual, and a game that has ended (its ticks run
/// on) is started again.
template <typename Change>
void timeToRepaint(benchmark::State& state, const Window& window, Change change) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        if (window.start.isEnabled()) {
            window.start.click();
            QCoreApplication::sendPostedEvents();
        }
        const int paintsBefore = window.hitsPaints.paints();
        const auto started = Clock::now();
        change();
        QCoreApplication::sendPostedEvents();
        const auto repainted = Clock::now();
        if (window.hitsPaints.paints() == paintsBefore) {
            state.SkipWithError("the hit counter was not repainted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(repainted - started).count());
    }
}

void pressOnTarget(benchmark::State& state, const Window& window) {
    timeToRepaint(state, window, [&window] {
        const QPointF centre = QRectF(window.target.rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, window.target.mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window.target, &press);
    });
}

void sameRepaintWithoutThePress(benchmark::State& state, const Window& window) {
    timeToRepaint(state, window, [&window] {
        const int place = window.target.x() == 20 ? 200 : 20; // a jump across the play area
        window.target.move(place, place);
        const int hits = window.hits.text().toInt() + 1;
        window.hits.setText(QString::number(hits));
        window.score.setText(QString::number(hits * 20));
    });
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentSounds sounds;
    TForm1 form(sounds, QStringLiteral("Guizzoli"));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    ModalBoxCloser closer;
    auto& hits = namedControl<QLabel>(form, "Centri");
    PaintCounter hitsPaints(hits);
    Window window{form,
                  namedControl<CircleShape>(form, "Cerchio"),
                  hits,
                  namedControl<QLabel>(form, "Punteggio"),
                  namedControl<QPushButton>(form, "Inizia"),
                  hitsPaints};

    for (auto* timed :
         {benchmark::RegisterBenchmark("PressOnTargetToRepaint", pressOnTarget, window),
          benchmark::RegisterBenchmark("SameRepaintWithoutThePress/reference",
                                       sameRepaintWithoutThePress, window)}) {
        timed->UseManualTime()->Repetitions(15)->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
