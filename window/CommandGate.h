#pragma once

#include <functional>

class QWidget;

namespace guizzoli {

/// Where the commands of assistive technologies come in: a press, a toggle, a move of the focus.
/// The caller is answered at once and the command is carried out from the event loop, as a click
/// would come, and there it is refused, as a click is, while a box holds the input of the window
/// `target` lies in. Disabled or hidden, `target` takes no command either.
void postCommand(QWidget& target, std::function<void()> command);

} // namespace guizzoli
