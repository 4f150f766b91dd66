#include "PlayArea.h"

#include <QAccessibleWidget>
#include <QVBoxLayout>

namespace guizzoli {

namespace {

// A part of the window, not a window of its own, as Qt would present a framed widget. Its last
// child is the invitation, which has no widget of its own.
class AccessiblePlayArea : public QAccessibleWidget {
public:
    explicit AccessiblePlayArea(PlayArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override {
        return index == QAccessibleWidget::childCount() ? invitation()
                                                        : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == invitation() ? QAccessibleWidget::childCount()
                                     : QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* invitation() const {
        return QAccessible::queryAccessibleInterface(
            static_cast<PlayArea*>(widget())->invitation());
    }
};

class AccessibleInvitation : public QAccessibleObject {
public:
    explicit AccessibleInvitation(PlayAreaInvitation* invitation) : QAccessibleObject(invitation) {}

    QAccessible::Role role() const override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return QAccessible::StaticText; // announced outright as it appears: see announceShown
#else
        return QAccessible::Notification;
#endif
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? invitation().text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = invitation().text().isEmpty() || !invitation().area()->isVisible();
        state.readOnly = true;
        return state;
    }
    QRect rect() const override {
        const QWidget* area = invitation().area();
        return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(invitation().area());
    }
    int childCount() const override {
        return 0;
    }
    QAccessibleInterface* child(int /*index*/) const override {
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }

private:
    const PlayAreaInvitation& invitation() const {
        return *static_cast<PlayAreaInvitation*>(object());
    }
};

} // namespace

PlayAreaInvitation::PlayAreaInvitation(QWidget* area) : QObject(area), area_(area) {
    area->window()->installEventFilter(this);
}

void PlayAreaInvitation::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    const bool wasShown = !text_.isEmpty();
    text_ = text;
    announcePending_ = false;
    if (wasShown) {
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    if (!text_.isEmpty()) {
        // Behind a box, or before the window is first shown, it would be heard out of turn.
        if (area_->isActiveWindow()) {
            announceShown();
        } else {
            announcePending_ = true;
        }
    }
}

bool PlayAreaInvitation::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && announcePending_) {
        announcePending_ = false;
        announceShown();
    }
    return false;
}

// A screen reader speaks a notification as it appears. From Qt 6.8 the program can ask for the
// text to be spoken outright, which screen readers do whatever role they give the text.
void PlayAreaInvitation::announceShown() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text_);
    QAccessible::updateAccessibility(&announcement);
#endif
}

PlayArea::PlayArea(QWidget* parent)
    : QFrame(parent), client_(new RaisedPanel(QPalette::HighlightedText, this)),
      invitation_(new PlayAreaInvitation(this)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0); // the frame already keeps its edge clear
    layout->setSpacing(0);
    layout->addWidget(client_);
}

void PlayArea::setCaption(const QString& text) {
    client_->setCaption(text);
    setAccessibleDescription(text);
    invitation_->setText(text);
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
