#include "OpenedBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace guizzoli::testing {

OpenedBoxes::OpenedBoxes(Noted noted) : noted_(std::move(noted)) {
    QApplication::instance()->installEventFilter(this);
}

OpenedBoxes::~OpenedBoxes() {
    QApplication::instance()->removeEventFilter(this);
    if (!scripts_.empty()) {
        ADD_FAILURE() << scripts_.size() << " scripted message box(es) never opened";
    }
}

bool OpenedBoxes::eventFilter(QObject* watched, QEvent* event) {
    // The box's own show, not the window system's later notices of it.
    auto* box = qobject_cast<NotificationBox*>(watched);
    if (box == nullptr || event->type() != QEvent::Show || event->spontaneous()) {
        return false;
    }
    const Seen opened{box->windowTitle(), box->text()};
    seen_.push_back(opened);
    if (noted_) {
        noted_(opened);
    }
    WhileOpen script;
    if (!scripts_.empty()) {
        script = std::move(scripts_.front());
        scripts_.pop_front();
    }
    // Acted on from the box's own loop, once it runs. Queued to this object, the call is dropped
    // if the test has ended meanwhile; the box is only touched while it exists.
    QMetaObject::invokeMethod(
        this,
        [this, guarded = QPointer<NotificationBox>(box), script = std::move(script)] {
            actOn(guarded.data(), script);
        },
        Qt::QueuedConnection);
    return false;
}

void OpenedBoxes::actOn(NotificationBox* box, const WhileOpen& script) {
    if (box == nullptr || !box->isVisible()) {
        if (script) {
            ADD_FAILURE() << "a scripted message box closed before its script ran";
        }
        return;
    }
    const QPointer<NotificationBox> guarded(box);
    if (script) {
        script(*box);
    } else {
        QTest::keyClick(box, Qt::Key_Return);
    }
    if (guarded != nullptr && guarded->isVisible()) {
        ADD_FAILURE() << "the message box stayed open: " << guarded->text().toStdString();
        guarded->done(0);
    }
}

} // namespace guizzoli::testing
