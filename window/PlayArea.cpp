#include "PlayArea.h"

#include <QAccessibleWidget>
#include <QVBoxLayout>

namespace guizzoli {

namespace {

// A part of the window, not a window of its own.
class AccessiblePlayArea : public QAccessibleWidget {
public:
    explicit AccessiblePlayArea(PlayArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}
};

// A label, but one that screen readers speak as it appears: Qt presents a label as static text,
// which they read only when asked.
class AccessibleInvitation : public QAccessibleWidget {
public:
    explicit AccessibleInvitation(PlayAreaInvitation* invitation)
        : QAccessibleWidget(invitation, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? label().text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || label().text().isEmpty();
        state.readOnly = true;
        return state;
    }

private:
    const QLabel& label() const { return *static_cast<QLabel*>(widget()); }
};

} // namespace

PlayAreaInvitation::PlayAreaInvitation(QWidget* panel) : QLabel(panel) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setForegroundRole(QPalette::WindowText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Presses go to the play area beneath, as on the painted text they did.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlayAreaInvitation::invite(const QString& text) {
    if (text == this->text()) {
        return;
    }
    const bool wasShown = !this->text().isEmpty();
    // Always shown, empty when there is nothing to say: a screen reader hears of the invitation
    // only when the program tells it, and the program tells it only once the window is active.
    setText(text);
    announcePending_ = false;
    if (wasShown) {
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    if (!text.isEmpty()) {
        // Behind a box, or before the window is first shown, it would be heard out of turn.
        if (isActiveWindow()) {
            announceShown();
        } else {
            announcePending_ = true;
        }
    }
}

bool PlayAreaInvitation::event(QEvent* event) {
    // Its window hands its activation on to every control it shows, this one among them.
    if (event->type() == QEvent::WindowActivate && announcePending_) {
        announcePending_ = false;
        announceShown();
    }
    return QLabel::event(event);
}

void PlayAreaInvitation::announceShown() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

PlayArea::PlayArea(QWidget* parent)
    : QFrame(parent), client_(new RaisedPanel(QPalette::HighlightedText, this)),
      invitation_(new PlayAreaInvitation(client_)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0); // the frame already keeps its edge clear
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The invitation fills the panel, to stand in its middle however large the panel grows.
    auto* middle = new QVBoxLayout(client_);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(invitation_);
}

void PlayArea::setCaption(const QString& text) {
    setAccessibleDescription(text);
    invitation_->invite(text);
}

QAccessibleInterface* accessiblePlayArea(const QString& className, QObject* object) {
    if (className == QLatin1String(PlayArea::staticMetaObject.className())) {
        return new AccessiblePlayArea(static_cast<PlayArea*>(object));
    }
    if (className == QLatin1String(PlayAreaInvitation::staticMetaObject.className())) {
        return new AccessibleInvitation(static_cast<PlayAreaInvitation*>(object));
    }
    return nullptr;
}

} // namespace guizzoli
