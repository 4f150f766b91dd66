#pragma once

#include <QObject>

namespace guizzoli::bench {

/// Closes every message box as soon as it shows, as a player would, so that a benchmark can play
/// game after game: the end of each game shows a verdict in a message box.
class ModalBoxCloser : public QObject {
    Q_OBJECT
public:
    /// Watches the whole application from now until the object goes.
    ModalBoxCloser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace guizzoli::bench
