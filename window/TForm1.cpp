#include "TForm1.h"

#include "Bindings.h"
#include "BoxStack.h"
#include "CircleShape.h"
#include "CounterDisplay.h"
#include "DesignedLayout.h"
#include "FocusKeeper.h"
#include "GatedButtons.h"
#include "Glyphs.h"
#include "KeyboardRoles.h"
#include "LevelTable.h"
#include "MainMenu.h"
#include "PlayArea.h"
#include "QtConversions.h"
#include "TickTimer.h"
#include "WindowFonts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace guizzoli {

namespace {

std::optional<MouseButton> toGameButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt; // the extra buttons of some mice have no event here
    }
}

template <typename Label> Label* onPanel(Label* label) {
    // Labels paint their own background, in the colour of the panel they stand on.
    label->setBackgroundRole(QPalette::Button);
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::WindowText); // Qt would pick the buttons' text colour
    return label;
}

QLabel* captionLabel(const QString& caption, QWidget* parent) {
    auto* label = onPanel(new CounterCaption(caption, parent));
    label->setFont(captionFont());
    return label;
}

CounterDisplay* counterDisplay(const QString& caption, const QFont& font, QWidget* parent) {
    auto* label = onPanel(new CounterDisplay(caption, QStringLiteral("0"), parent));
    label->setFont(font);
    setTextColor(*label, clBlue);
    return label;
}

/// A counter and the label that names it, by their controls' names.
struct CounterDesign {
    Counter counter;
    const char* label;
    const char* display;
    const char* caption;
};

constexpr std::array counterDesigns{
    CounterDesign{Counter::Tempo, "lbTempo", "Tempo", "Tempo:"},
    CounterDesign{Counter::Centri, "lbCentri", "Centri", "Centri:"},
    CounterDesign{Counter::Punteggio, "lbPunteggio", "Punteggio", "Punteggio:"},
    CounterDesign{Counter::Tentativi, "LbTentativi", "Tentativi", "Tentativi:"},
};

template <typename Enum> constexpr std::size_t index(Enum value) {
    return static_cast<std::size_t>(value);
}

} // namespace

TForm1::TForm1(Sounds& sounds, const QString& title, QWidget* parent)
    : QMainWindow(parent), scale_(1),
      designedSizeRequest_(*this, [this] { return inNormalState(); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Guizzoli"));
    setFont(windowFont());
    scale_ = LayoutScale::forWindowFont(font());

    const BoardControls controls = createControls();
    board_.emplace(controls, scale_, sounds, *focus_, *this, title);
    game_.emplace(*board_);
    createMainMenu();
    bindEvents(controls);

    designedSize_ = scale_.toPixels(designedClientArea) + QSize(0, menuBar()->sizeHint().height());
    resize(designedSize_);
    move(designedWindowPosition);

    game_->FormCreate();
    controls.buttons[index(Button::Inizia)]->setFocus();
}

template <typename Control> Control* TForm1::place(Control* control, std::string_view name) {
    control->setObjectName(toQString(name));
    QRect geometry = scale_.toPixels(designedPlace(name));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        geometry.setSize(label->sizeHint());
    } else if (qobject_cast<QRadioButton*>(control) != nullptr) {
        geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    }
    control->setGeometry(geometry);
    return control;
}

BoardControls TForm1::createControls() {
    BoardControls controls;
    auto* clientArea = new QWidget(this);
    setCentralWidget(clientArea);

    auto* AreaGioco = place(new PlayArea(clientArea), "AreaGioco");
    AreaGioco->setAccessibleName(QStringLiteral("Area di gioco"));
    controls.area = AreaGioco;
    QWidget* playField = AreaGioco->client();
    auto* Cerchio = place(new CircleShape(toQColor(clBlue), playField), "Cerchio");
    Cerchio->setAccessibleName(QStringLiteral("Bersaglio"));
    Cerchio->setAccessibleDescription(QStringLiteral("Cerchio blu da colpire"));
    controls.circles[index(Circle::Cerchio)] = Cerchio;
    for (const auto& [circle, name] :
         {std::pair{Circle::Shape1, "Shape1"}, {Circle::Shape2, "Shape2"}}) {
        auto* decoy = place(new CircleShape(toQColor(clNavy), playField), name);
        decoy->setAccessibleName(QStringLiteral("Esca"));
        decoy->setAccessibleDescription(QStringLiteral("Cerchio scuro da non colpire"));
        controls.circles[index(circle)] = decoy;
    }

    auto* Comandi = place(new RaisedPanel(QPalette::Button, clientArea), "Comandi");
    Comandi->setAccessibleName(QStringLiteral("Comandi"));
    const QFont counters = counterFont(scale_);
    for (const CounterDesign& design : counterDesigns) {
        const QString caption = QString::fromUtf8(design.caption);
        place(captionLabel(caption, Comandi), design.label);
        controls.counters[index(design.counter)] =
            place(counterDisplay(caption, counters, Comandi), design.display);
    }

    const QString difficolta = QStringLiteral("Difficoltà:");
    auto* lbDifficolta = place(new QGroupBox(difficolta, Comandi), "lbDifficolta");
    lbDifficolta->setFont(captionFont());

    auto* Inizia =
        place(new GatedPushButton(startGlyph(), QStringLiteral("&Inizia"), Comandi), "Inizia");
    // The levels are the frame's children, one exclusive group, made after Inizia to follow it
    // in the tab order. Their places are designed on the column; the frame's caption is bold,
    // they are not.
    QFont levelFont = windowFont();
    levelFont.setBold(false);
    for (const LevelRow& row : levelTable) {
        const QString caption = toQString(row.caption);
        const std::string name = QString(caption).remove(u'&').toStdString();
        auto* selector = new GatedRadioButton(caption, lbDifficolta);
        selector->setFont(levelFont);
        place(selector, name);
        selector->move(selector->pos() - lbDifficolta->pos());
        selector->setChecked(row.selector == levelAtStart);
        controls.levels[index(row.selector)] = selector;
    }
    auto* Stop = place(new GatedPushButton(stopGlyph(), QStringLiteral("&Stop"), Comandi), "Stop");
    controls.buttons = {Inizia, Stop};

    focus_ = new FocusKeeper(*this, {controls.levels.begin(), controls.levels.end()});
    for (QPushButton* glyphed : controls.buttons) {
        glyphed->setIconSize(scale_.toPixels(designedGlyphSize));
    }
    Inizia->setDefault(true); // for the look; KeyboardRoles gives Enter its meaning
    new KeyboardRoles(*this, *Inizia, *Stop);

    // The play area takes all the width the command column leaves, as when maximised.
    auto* alignment = new QHBoxLayout(clientArea);
    alignment->setContentsMargins(0, 0, 0, 0);
    alignment->setSpacing(0);
    alignment->addWidget(AreaGioco, 1);
    alignment->addWidget(Comandi);
    Comandi->setFixedWidth(Comandi->width());

    // Loaded enabled, as designed; the creation event stops it before the first tick.
    controls.timer = new TickTimer(1000, true, this);
    controls.timer->setObjectName(QStringLiteral("Timer1"));
    return controls;
}

void TForm1::createMainMenu() {
    const auto bound = [this](WindowEvent event) { return handlerFor(event); };
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    buildMainMenu(*menuBar(),
                  {
                      {"File1",
                       "&File",
                       {
                           {"Inizia1", "&Inizia", Qt::Key_F5, bound(WindowEvent::Inizia1Click)},
                           {"Stop1", "&Stop", Qt::Key_F9, bound(WindowEvent::Stop1Click)},
                           {"Esci", "&Esci", Qt::Key_F12, [this] { EsciClick(); }},
                       }},
                      {"N",
                       "&?",
                       {
                           {"Informazioni", "I&nformazioni", Qt::Key_F1,
                            bound(WindowEvent::InformazioniClick)},
                       }},
                  });
}

void TForm1::bindEvents(const BoardControls& controls) {
    // With the main menu's items, this is every event that has a handler.
    const auto bound = [this](WindowEvent event) { return handlerFor(event); };
    connect(controls.buttons[index(Button::Inizia)], &QPushButton::clicked, this,
            bound(WindowEvent::IniziaClick));
    connect(controls.buttons[index(Button::Stop)], &QPushButton::clicked, this,
            bound(WindowEvent::StopClick));
    connect(controls.timer, &TickTimer::tick, this, bound(WindowEvent::Timer1Timer));
    for (const Circle circle : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        connect(controls.circles[index(circle)], &CircleShape::mouseDown, this,
                [this, circle](Qt::MouseButton pressed) {
                    if (const auto button = toGameButton(pressed)) {
                        pressOn(*game_, circle, *button);
                    }
                });
    }
}

std::function<void()> TForm1::handlerFor(WindowEvent event) {
    // Looked up as the window is made: an event the table leaves out stops the start.
    return [this, &handler = handlerOf(event)] { dispatch(*game_, *board_, handler); };
}

void TForm1::EsciClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, even in the middle of a verdict.
    board_->close();
    // A box open over the window goes with it; its loop returns to the game's code, now mute.
    BoxStack::instance().closeAllOver(*this);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The border cannot be dragged, yet the window can be maximised: a window manager that
    // offers both only for resizable windows gets one, and a dragged size snaps back.
    if (size() != designedSize_) {
        QTimer::singleShot(0, this, &TForm1::restoreDesignedSize);
    }
}

bool TForm1::inNormalState() const {
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    return (windowState() & sized) == 0;
}

void TForm1::restoreDesignedSize() {
    if (!inNormalState() || size() == designedSize_ || designedSizeRequest_.ask(designedSize_)) {
        return;
    }
    // On Wayland a size reaches the compositor only while the window is exposed: Qt keeps the
    // size of a window whose frame is late (a busy compositor) to itself, and the compositor
    // would go on laying the window out grown. The snap-back waits for the window to be exposed.
    if (windowHandle() != nullptr && !windowHandle()->isExposed()) {
        windowHandle()->installEventFilter(this);
        return;
    }
    resize(designedSize_);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &TForm1::restoreDesignedSize);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace guizzoli
