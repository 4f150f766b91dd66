#include "TForm1.h"

#include "CircleShape.h"
#include "CounterDisplay.h"
#include "DesignedLayout.h"
#include "FocusRules.h"
#include "Glyphs.h"
#include "KeyboardRoles.h"
#include "MainMenu.h"
#include "NotificationBox.h"
#include "PlayArea.h"
#include "Sounds.h"
#include "Texts.h"
#include "TickTimer.h"
#include "WindowFonts.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>

namespace guizzoli {

namespace {

// The box's text is fixed as it was written, its release line included; the build's own version
// is carried by the application object.
constexpr std::string_view informationText =
    "Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001";

constexpr QColor toQColor(TColor color) {
    return {color.r, color.g, color.b};
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    auto* label = onPanel(new QLabel(caption, parent));
    label->setFont(captionFont());
    return label;
}

CounterDisplay* counterDisplay(const QString& caption, const QFont& font, QWidget* parent) {
    auto* label = onPanel(new CounterDisplay(caption, QStringLiteral("0"), parent));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(clBlue));
    label->setPalette(palette);
    return label;
}

} // namespace

TForm1::TForm1(Sounds& sounds, const QString& title, QWidget* parent)
    : QMainWindow(parent), sounds_(sounds), title_(title), scale_(1) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Guizzoli"));
    setFont(windowFont());
    scale_ = LayoutScale::forWindowFont(font());

    createControls();
    createMainMenu();
    bindEvents();

    designedSize_ = scale_.toPixels(designedClientArea) + QSize(0, menuBar()->sizeHint().height());
    resize(designedSize_);
    move(173, 125);

    game_.FormCreate();
    Inizia->setFocus();
}

template <typename Control> Control* TForm1::place(Control* control, const char* name) {
    control->setObjectName(QString::fromUtf8(name));
    QRect geometry = scale_.toPixels(designedPlace(name));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        geometry.setSize(label->sizeHint());
    } else if (qobject_cast<QRadioButton*>(control) != nullptr) {
        geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    }
    control->setGeometry(geometry);
    return control;
}

void TForm1::createControls() {
    auto* clientArea = new QWidget(this);
    setCentralWidget(clientArea);

    AreaGioco = place(new PlayArea(clientArea), "AreaGioco");
    AreaGioco->setAccessibleName(QStringLiteral("Area di gioco"));
    QWidget* playField = AreaGioco->client();
    Cerchio = place(new CircleShape(toQColor(clBlue), playField), "Cerchio");
    Shape1 = place(new CircleShape(toQColor(clNavy), playField), "Shape1");
    Shape2 = place(new CircleShape(toQColor(clNavy), playField), "Shape2");
    Cerchio->setAccessibleName(QStringLiteral("Bersaglio"));
    Cerchio->setAccessibleDescription(QStringLiteral("Cerchio blu da colpire"));
    for (CircleShape* decoy : {Shape1, Shape2}) {
        decoy->setAccessibleName(QStringLiteral("Esca"));
        decoy->setAccessibleDescription(QStringLiteral("Cerchio scuro da non colpire"));
    }

    auto* Comandi = place(new RaisedPanel(QPalette::Button, clientArea), "Comandi");
    Comandi->setAccessibleName(QStringLiteral("Comandi"));
    const QString tempo = QStringLiteral("Tempo:");
    const QString centri = QStringLiteral("Centri:");
    const QString punteggio = QStringLiteral("Punteggio:");
    const QString tentativi = QStringLiteral("Tentativi:");
    const QFont counters = counterFont(scale_);
    place(captionLabel(tempo, Comandi), "lbTempo");
    place(captionLabel(centri, Comandi), "lbCentri");
    Tempo = place(counterDisplay(tempo, counters, Comandi), "Tempo");
    Centri = place(counterDisplay(centri, counters, Comandi), "Centri");
    place(captionLabel(punteggio, Comandi), "lbPunteggio");
    Punteggio = place(counterDisplay(punteggio, counters, Comandi), "Punteggio");
    place(captionLabel(tentativi, Comandi), "LbTentativi");
    Tentativi = place(counterDisplay(tentativi, counters, Comandi), "Tentativi");

    // The frame only frames: the levels are the column's own children, one exclusive group.
    const QString difficolta = QStringLiteral("Difficoltà:");
    auto* lbDifficolta = place(new QGroupBox(difficolta, Comandi), "lbDifficolta");
    lbDifficolta->setFont(captionFont());

    Inizia = place(new QPushButton(startGlyph(), QStringLiteral("&Inizia"), Comandi), "Inizia");
    Facile = place(new QRadioButton(QStringLiteral("F&acile"), Comandi), "Facile");
    Medio = place(new QRadioButton(QStringLiteral("&Medio"), Comandi), "Medio");
    Difficile = place(new QRadioButton(QStringLiteral("&Difficile"), Comandi), "Difficile");
    Impossibile = place(new QRadioButton(QStringLiteral("Im&possibile"), Comandi), "Impossibile");
    Stop = place(new QPushButton(stopGlyph(), QStringLiteral("&Stop"), Comandi), "Stop");

    for (QRadioButton* selector : {Facile, Medio, Difficile, Impossibile}) {
        // Not inside the frame, they would not be heard as part of it.
        selector->setAccessibleDescription(difficolta);
    }
    Medio->setChecked(true);
    makeSelectedRadioTheTabStop({Facile, Medio, Difficile, Impossibile});
    for (QPushButton* glyphed : {Inizia, Stop}) {
        glyphed->setIconSize(scale_.toPixels(QSize(16, 16)));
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
    Timer1 = new TickTimer(1000, true, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TForm1::createMainMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    buildMainMenu(
        *menuBar(),
        {
            {"File1",
             "&File",
             {
                 {"Inizia1", "&Inizia", Qt::Key_F5, [this] { game_.IniziaClick(); }},
                 // Not StopClick: the menu's stop also clears the records.
                 {"Stop1", "&Stop", Qt::Key_F9, [this] { game_.FormCreate(); }},
                 {"Esci", "&Esci", Qt::Key_F12, [this] { EsciClick(); }},
             }},
            {"N",
             "&?",
             {
                 {"Informazioni", "I&nformazioni", Qt::Key_F1, [this] { InformazioniClick(); }},
             }},
        });
}

void TForm1::bindEvents() {
    // With the main menu's items, this is every event that has a handler.
    connect(Inizia, &QPushButton::clicked, this, [this] { game_.IniziaClick(); });
    connect(Stop, &QPushButton::clicked, this, [this] { game_.StopClick(); });
    connect(Timer1, &TickTimer::tick, this, [this] { game_.Timer1Timer(); });
    connect(Cerchio, &CircleShape::mouseDown, this, [this](Qt::MouseButton pressed) {
        if (const auto button = toGameButton(pressed)) {
            game_.CerchioMouseDown(*button);
        }
    });
    for (CircleShape* decoy : {Shape1, Shape2}) {
        connect(decoy, &CircleShape::mouseDown, this, [this](Qt::MouseButton pressed) {
            if (toGameButton(pressed)) {
                game_.ShapeMouseDown();
            }
        });
    }
}

void TForm1::InformazioniClick() {
    play(Sound::Tada);
    showMessage(informationText);
}

void TForm1::EsciClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed_ = true;
    Timer1->setEnabled(false);
    // A box open over the window goes with it; its loop returns to the game's code, now mute.
    for (QDialog* box : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        box->close();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The border cannot be dragged, yet the window can be maximised: a window manager that
    // offers both only for resizable windows gets one, and a dragged size snaps back.
    if (size() != designedSize_) {
        QTimer::singleShot(0, this, &TForm1::restoreDesignedSize);
    }
}

void TForm1::restoreDesignedSize() {
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if ((windowState() & sized) == 0 && size() != designedSize_) {
        resize(designedSize_);
    }
}

CounterDisplay* TForm1::display(Counter counter) const {
    switch (counter) {
    case Counter::Tempo:
        return Tempo;
    case Counter::Centri:
        return Centri;
    case Counter::Punteggio:
        return Punteggio;
    case Counter::Tentativi:
        return Tentativi;
    }
    return nullptr;
}

CircleShape* TForm1::shape(Circle circle) const {
    switch (circle) {
    case Circle::Cerchio:
        return Cerchio;
    case Circle::Shape1:
        return Shape1;
    case Circle::Shape2:
        return Shape2;
    }
    return nullptr;
}

QRadioButton* TForm1::selector(Level level) const {
    switch (level) {
    case Level::Facile:
        return Facile;
    case Level::Medio:
        return Medio;
    case Level::Difficile:
        return Difficile;
    case Level::Impossibile:
        return Impossibile;
    }
    return nullptr;
}

QPushButton* TForm1::glyphButton(Button which) const {
    return which == Button::Inizia ? Inizia : Stop;
}

std::string TForm1::text(Counter counter) const {
    return display(counter)->text().toStdString();
}

void TForm1::setText(Counter counter, std::string_view text) {
    display(counter)->setNumber(toQString(text));
}

void TForm1::setFontColor(Counter counter, TColor color) {
    QLabel* label = display(counter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(palette);
}

void TForm1::setLeft(Circle circle, int left) {
    CircleShape* widget = shape(circle);
    widget->move(scale_.toPixels(left), widget->y());
}

void TForm1::setTop(Circle circle, int top) {
    CircleShape* widget = shape(circle);
    widget->move(widget->x(), scale_.toPixels(top));
}

int TForm1::width(Circle circle) const {
    return scale_.toDesigned(shape(circle)->width());
}

int TForm1::height(Circle circle) const {
    return scale_.toDesigned(shape(circle)->height());
}

void TForm1::setVisible(Circle circle, bool visible) {
    shape(circle)->setVisible(visible);
}

int TForm1::areaWidth() const {
    return scale_.toDesigned(AreaGioco->width());
}

int TForm1::areaHeight() const {
    return scale_.toDesigned(AreaGioco->height());
}

void TForm1::setAreaCaption(std::string_view caption) {
    const QString shown = toQString(caption);
    AreaGioco->client()->setCaption(shown);
    AreaGioco->setAccessibleDescription(shown); // painted, it would not be heard
}

bool TForm1::checked(Level level) const {
    return selector(level)->isChecked();
}

void TForm1::setEnabled(Level level, bool enabled) {
    setEnabledLeavingFocusToWindow(*selector(level), enabled);
}

void TForm1::setEnabled(Button which, bool enabled) {
    setEnabledLeavingFocusToWindow(*glyphButton(which), enabled);
}

void TForm1::setTimerEnabled(bool enabled) {
    Timer1->setEnabled(enabled && !closed_);
}

void TForm1::setTimerInterval(int milliseconds) {
    Timer1->setInterval(milliseconds);
}

void TForm1::randomize() {
    random_.randomize();
}

int TForm1::random(int n) {
    return random_.random(n);
}

void TForm1::play(Sound sound) {
    if (closed_) {
        return;
    }
    sounds_.play(sound);
}

void TForm1::showMessage(std::string_view text) {
    if (closed_) {
        return;
    }
    showNotificationBox(this, title_, toQString(text));
}

} // namespace guizzoli
