/*
 * Queues a command for the event loop and tests its target only when the command's turn comes, so
 * the state at that moment decides.
 */
#include "CommandGate.h"

#include "BoxStack.h"

#include <QPointer>
#include <QWidget>

namespace guizzoli {

void postCommand(QWidget& target, std::function<void()> command) {
    QMetaObject::invokeMethod(
        &target,
        [target = QPointer<QWidget>(&target), command = std::move(command)] {
            // The guarded pointer comes first: a target destroyed meanwhile drops the command.
            if (target != nullptr && target->isVisible() && target->isEnabled() &&
                !BoxStack::instance().holdsInputFrom(*target)) {
                command();
            }
        },
        Qt::QueuedConnection);
}

} // namespace guizzoli
