#include "FocusRules.h"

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
        // The box has the focus now; the window's goes back once the handler is done, to where it
        // was if that control still takes it.
        focused_ = window_.focusWidget();
        if (focused_ != nullptr) {
            focused_->clearFocus();
        }
        for (QWidget* control : window_.findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus) {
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

private:
    void release() {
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
