#include "FocusRules.h"

#include <QEvent>
#include <QRadioButton>
#include <QTimer>

#include <utility>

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

// The held focus of one window, shared by the boxes that one handler opens in turn.
class HeldFocus : public QObject {
    Q_OBJECT
public:
    explicit HeldFocus(QWidget& window) : QObject(&window), window_(window) {}

    void take() {
        if (boxes_++ > 0 || !policies_.isEmpty()) {
            return; // held already: a box follows the one just closed
        }
        // The box takes the focus; the window's goes back once the handler is done, to where it
        // was if that control still takes it. Until then the window must not hand it back to that
        // control, so it forgets it, but only once the focus has left the window: Qt announces a
        // control that is told to drop the focus it has as if it had just taken it, and a screen
        // reader would say it again between the key that opened the box and the box.
        focused_ = window_.focusWidget();
        if (focused_ != nullptr) {
            if (focused_->hasFocus()) {
                window_.installEventFilter(this);
            } else {
                focused_->clearFocus();
            }
        }
        for (QWidget* control : window_.findChildren<QWidget*>()) {
            // The boxes are the window's children, yet windows of their own: theirs is the focus.
            if (control->window() == &window_ && control->focusPolicy() != Qt::NoFocus) {
                policies_.append({control, control->focusPolicy()});
                control->setFocusPolicy(Qt::NoFocus);
            }
        }
    }

    void releaseOnceHandled() {
        --boxes_;
        // A zero-time timer fires once the handler has returned to an event loop: the main one,
        // or that of the next box it opens, which holds the focus on.
        QTimer::singleShot(0, this, [this] {
            if (boxes_ == 0 && !policies_.isEmpty()) {
                release();
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
            window_.removeEventFilter(this);
            // The deactivation comes before the focus moves to the box: forget the control once
            // it has moved.
            QTimer::singleShot(0, this, [this] {
                if (focused_ != nullptr && window_.focusWidget() == focused_) {
                    focused_->clearFocus();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void release() {
        window_.removeEventFilter(this);
        for (const auto& [control, policy] : std::as_const(policies_)) {
            if (control != nullptr) {
                control->setFocusPolicy(policy);
            }
        }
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

    QWidget& window_;
    int boxes_ = 0;
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> policies_;
    QPointer<QWidget> focused_;
};

} // namespace

void makeSelectedRadioTheTabStop(const QList<QRadioButton*>& group) {
    auto update = [group] {
        for (QRadioButton* radio : group) {
            radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* radio : group) {
        QObject::connect(radio, &QRadioButton::toggled, radio, update);
    }
    update();
}

void setEnabledLeavingFocusToWindow(QWidget& control, bool enabled) {
    // Qt would move the focus on to the next control instead, also in a window that is not active.
    if (!enabled && control.window()->focusWidget() == &control) {
        control.clearFocus();
    }
    control.setEnabled(enabled);
}

FocusHeldWhileBoxOpen::FocusHeldWhileBoxOpen(QWidget& window) {
    auto* hold = window.findChild<HeldFocus*>(QString(), Qt::FindDirectChildrenOnly);
    hold_ = hold != nullptr ? hold : new HeldFocus(window);
    static_cast<HeldFocus*>(hold_.data())->take();
}

FocusHeldWhileBoxOpen::~FocusHeldWhileBoxOpen() {
    if (hold_ != nullptr) {
        static_cast<HeldFocus*>(hold_.data())->releaseOnceHandled();
    }
}

} // namespace guizzoli

#include "FocusRules.moc"
