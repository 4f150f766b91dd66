/*
 * Opens the real window for the tests and drives it as a player would, through keys, mouse presses
 * and clicks. Lookups search the window by object name, while mouse presses enter at the native
 * window so that Qt picks the receiving widget, which a filter on the whole application records.
 * Sounds, and boxes through the fixture's watcher, end up as text lines in one log, so their order
 * can be compared.
 */
#include "WindowTest.h"

#include "AccessibleInterfaces.h"
#include "CircleShape.h"
#include "TickTimer.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace guizzoli::testing {

namespace {

/// Notes the first widget a mouse press is delivered to, while it lives: the widget Qt found
/// under the pointer.
class PressReceiver : public QObject {
public:
    PressReceiver() { QCoreApplication::instance()->installEventFilter(this); }
    ~PressReceiver() override { QCoreApplication::instance()->removeEventFilter(this); }
    PressReceiver(const PressReceiver&) = delete;
    PressReceiver& operator=(const PressReceiver&) = delete;

    QWidget* widget() const { return widget_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Qt hands the press to the native window first, which is no widget, and may pass an
        // ignored press on to parent widgets afterwards. Both conditions together keep just the
        // widget that was hit first.
        if (widget_ == nullptr && event->type() == QEvent::MouseButtonPress &&
            receiver->isWidgetType()) {
            widget_ = static_cast<QWidget*>(receiver);
        }
        // False lets the press go on, so it still has its usual effect on the window.
        return false;
    }

private:
    // Turns null if the press leads to the widget's destruction, instead of dangling.
    QPointer<QWidget> widget_;
};

QString nameOf(const QWidget* widget) {
    return widget == nullptr ? QStringLiteral("nothing")
                             : widget->objectName() + QStringLiteral(" (") +
                                   QString::fromUtf8(widget->metaObject()->className()) + u')';
}

} // namespace

void RecordedSounds::play(Sound sound) {
    // Indexed by the sound's number, so the order must follow the enumeration and a new sound
    // needs a name here.
    constexpr const char* names[] = {"tada", "chord", "beep"};
    log_.push_back(names[static_cast<int>(sound)]);
}

WindowTest::WindowTest() {
    installAccessibleInterfaces();
    openWindow();
}

// The new window is built before the assignment destroys an earlier one, and pointers looked up in
// the earlier one are then dead.
void WindowTest::openWindow() {
    // As the program starts.
    form = std::make_unique<TForm1>(sounds, QString::fromUtf8(title));
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// Members go in reverse order of declaration: the window first, while the sounds it was given
// still exist, then the box watcher, then the log.
WindowTest::~WindowTest() = default;

// Null when no child has both this name and this type. The helpers that use a lookup's result
// don't check it, so the name must exist.
QLabel* WindowTest::label(const char* name) const {
    return form->findChild<QLabel*>(QString::fromUtf8(name));
}

std::string WindowTest::text(const char* counter) const {
    return label(counter)->text().toStdString();
}

QPushButton* WindowTest::button(const char* name) const {
    return form->findChild<QPushButton*>(QString::fromUtf8(name));
}

QRadioButton* WindowTest::level(const char* name) const {
    return form->findChild<QRadioButton*>(QString::fromUtf8(name));
}

CircleShape* WindowTest::circle(const char* name) const {
    return form->findChild<CircleShape*>(QString::fromUtf8(name));
}

TickTimer* WindowTest::timer() const {
    return form->findChild<TickTimer*>(QStringLiteral("Timer1"));
}

QWidget* WindowTest::focused() const {
    return QApplication::focusWidget();
}

void WindowTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // As a player would, wait for the window to be active again after a box has closed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // With no widget in focus, the window itself takes the key.
    QWidget* receiver = focused() != nullptr ? focused() : form.get();
    QTest::keyClick(receiver, key, modifiers);
}

void WindowTest::pressAt(QWidget* target, QPoint point, Qt::MouseButton button) {
    const QWidget* reached = pressReaching(target, point, button);
    EXPECT_EQ(reached, target) << "the press at " << point.x() << "," << point.y() << " of "
                               << nameOf(target).toStdString() << " reached "
                               << nameOf(reached).toStdString();
}

QWidget* WindowTest::pressReaching(QWidget* target, QPoint point, Qt::MouseButton button) {
    // A circle with its corner at (135, 230) of the window, pressed at its own (15, 15), gives
    // (150, 245). The target must lie inside the window for this mapping.
    const QPoint inWindow = target->mapTo(form.get(), point);
    const PressReceiver receiver;
    QTest::mousePress(form->windowHandle(), button, {}, inWindow);
    // Until the release, Qt keeps sending mouse events to the widget pressed, so the next press
    // could not find its own.
    QTest::mouseRelease(form->windowHandle(), button, {}, inWindow);
    return receiver.widget();
}

void WindowTest::pressOnTarget(Qt::MouseButton button) {
    CircleShape* target = circle("Cerchio");
    pressAt(target, target->rect().center(), button);
}

// click() needs no pointer or active window, but does nothing on a disabled button.
void WindowTest::startGame(const char* levelName) {
    level(levelName)->click();
    button("Inizia")->click();
}

// Must match the line the box watcher writes: box("Ciao") gives "box Giocatore_prova: Ciao".
std::string WindowTest::box(std::string_view text) {
    return "box " + std::string(title) + ": " + std::string(text);
}

} // namespace guizzoli::testing
