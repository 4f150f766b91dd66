#include "FocusKeeper.h"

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

FocusKeeper& FocusKeeper::of(QWidget& window) {
    auto* keeper = window.findChild<FocusKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    return keeper != nullptr ? *keeper : *new FocusKeeper(window);
}

FocusKeeper::FocusKeeper(QWidget& window) : QObject(&window), window_(window) {
    for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        if (radio->window() == &window) {
            radios_.append(radio);
            connect(radio, &QRadioButton::toggled, this, &FocusKeeper::applyPolicies);
        }
    }
    applyPolicies();
}

// The one place the policies are set. While a box is held no control takes the focus: Qt gives
// it to the first tab stop as the window is activated, input held or not.
void FocusKeeper::applyPolicies() {
    for (QRadioButton* radio : std::as_const(radios_)) {
        if (radio != nullptr) {
            radio->setFocusPolicy(held_                ? Qt::NoFocus
                                  : radio->isChecked() ? Qt::StrongFocus
                                                       : Qt::ClickFocus);
        }
    }
    for (const auto& [control, policy] : std::as_const(policies_)) {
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

void FocusKeeper::hold() {
    if (boxes_++ > 0 || held_) {
        return; // held already: a box follows the one just closed
    }
    // The window must not hand the focus back to the control that has it before the handler is
    // done, so it forgets it, but only once the focus has left the window: Qt announces a control
    // told to drop the focus it has as if it had just taken it, between the key and the box.
    focused_ = window_.focusWidget();
    if (focused_ != nullptr) {
        if (focused_->hasFocus()) {
            window_.installEventFilter(this);
        } else {
            focused_->clearFocus();
        }
    }
    policies_.clear();
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        // The boxes are the window's children, yet windows of their own: theirs is the focus.
        if (control->window() == &window_ && control->focusPolicy() != Qt::NoFocus &&
            qobject_cast<QRadioButton*>(control) == nullptr) {
            policies_.append({control, control->focusPolicy()});
        }
    }
    held_ = true;
    applyPolicies();
}

void FocusKeeper::releaseOnceHandled() {
    --boxes_;
    // A zero-time timer fires once the handler has returned to an event loop: the main one, or
    // that of the next box it opens, which holds the focus on.
    QTimer::singleShot(0, this, [this] {
        if (boxes_ == 0 && held_) {
            release();
        }
    });
}

void FocusKeeper::release() {
    window_.removeEventFilter(this);
    held_ = false;
    applyPolicies();
    policies_.clear();
    if (window_.focusWidget() != nullptr) {
        return;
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
            if (focused_ != nullptr && window_.focusWidget() == focused_) {
                focused_->clearFocus();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

FocusKeeper::BoxOpen::BoxOpen(QWidget& window) : keeper_(&FocusKeeper::of(window)) {
    keeper_->hold();
}

FocusKeeper::BoxOpen::~BoxOpen() {
    if (keeper_ != nullptr) {
        keeper_->releaseOnceHandled();
    }
}

} // namespace guizzoli
