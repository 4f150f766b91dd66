#include "FocusKeeper.h"

#include "BoxStack.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>

namespace guizzoli {

namespace {

// What the window focuses when it is activated with no control focused.
QWidget* firstEnabledTabStop(QWidget& window) {
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
            next->isVisibleTo(&window) && next->window() == &window) {
            return next;
        }
    }
    return nullptr;
}

} // namespace

FocusKeeper::FocusKeeper(QWidget& window, const QList<QRadioButton*>& radios)
    : QObject(&window), window_(window) {
    for (QRadioButton* radio : radios) {
        radios_.append(radio);
        connect(radio, &QRadioButton::toggled, this, &FocusKeeper::applyPolicies);
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && !radios.contains(control)) {
            designed_.append({control, control->focusPolicy()});
        }
    }
    // Qt's own radio code makes the last focused radio of a group its tab stop, as it takes the
    // focus: once it has, the checked one is made the tab stop again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (qobject_cast<QRadioButton*>(now) != nullptr && now->window() == &window_) {
            applyPolicies();
        }
    });
    // A box over any window of the program holds this one's focus: its input is held too.
    connect(&BoxStack::instance(), &BoxStack::holdChanged, this, [this](bool held) {
        if (held) {
            hold();
        } else {
            releaseOnceHandled();
        }
    });
    applyPolicies();
}

// The one place the policies are set, each from its rule: while a box is held no control takes
// the focus, since Qt gives it to the first tab stop as the window is activated, input held or
// not; otherwise the checked radio and the other controls as designed are the tab stops.
void FocusKeeper::applyPolicies() {
    for (QRadioButton* radio : std::as_const(radios_)) {
        if (radio != nullptr) {
            radio->setFocusPolicy(held_                ? Qt::NoFocus
                                  : radio->isChecked() ? Qt::StrongFocus
                                                       : Qt::ClickFocus);
        }
    }
    for (const auto& [control, policy] : std::as_const(designed_)) {
        if (control != nullptr) {
            control->setFocusPolicy(held_ ? Qt::NoFocus : policy);
        }
    }
}

void FocusKeeper::setEnabled(QWidget& control, bool enabled) {
    // Qt would move the focus on to the next control instead, also in a window that is not active.
    if (!enabled && window_.focusWidget() == &control) {
        control.clearFocus();
    }
    control.setEnabled(enabled);
}

// Closed, a box gives the activation back to the window at a moment the desktop chooses, often
// while the handler that opened it is still disabling controls or about to open the next box, and
// the window would hand the focus to a control a screen reader then announces. So while a box is
// open, and until that handler has returned, no control has the focus; then the focus goes back to
// the control that had it, if that still takes it, or else to the window's first enabled tab stop.
void FocusKeeper::hold() {
    if (held_) {
        return; // held still: a box follows the one just closed
    }
    held_ = true;
    applyPolicies();
    // The window must not hand the focus back to the control that has it before the handler is
    // done, so it forgets it, but only once the focus has left the window: Qt announces a control
    // told to drop the focus it has as if it had just taken it, between the key and the box.
    focused_ = window_.focusWidget();
    if (focused_ != nullptr && focused_->hasFocus()) {
        window_.installEventFilter(this);
    } else {
        forgetFocusedControl();
    }
}

void FocusKeeper::forgetFocusedControl() {
    if (focused_ != nullptr && window_.focusWidget() == focused_) {
        focused_->clearFocus();
    }
}

void FocusKeeper::releaseOnceHandled() {
    // A zero-time timer fires once the handler has returned to an event loop: the main one, or
    // that of the next box it opens, which holds the focus on.
    QTimer::singleShot(0, this, [this] {
        if (held_ && BoxStack::instance().newest() == nullptr) {
            release();
        }
    });
}

void FocusKeeper::release() {
    window_.removeEventFilter(this);
    held_ = false;
    applyPolicies();
    if (window_.focusWidget() != nullptr) {
        return; // given to a control meanwhile
    }
    // In a window not yet active again, the focus waits there for the activation.
    if (focused_ != nullptr && focused_->isEnabled() && focused_->isVisible()) {
        focused_->setFocus(Qt::ActiveWindowFocusReason);
    } else if (QWidget* first = firstEnabledTabStop(window_)) {
        first->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
        window_.removeEventFilter(this);
        // The deactivation comes before the focus moves to the box: forget the control once it
        // has moved.
        QTimer::singleShot(0, this, [this] {
            if (held_) {
                forgetFocusedControl();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace guizzoli
