#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QWidget;

namespace guizzoli {

/// Ends the program when the window manager asks the main window to close while one of its
/// message boxes is open. Qt drops that request, since a window a modal box blocks may not be
/// closed; yet whoever closes the main window, a player or a desktop that is logging out, means
/// the program to end, box or no box. Only X11 delivers the request where it can be seen.
class CloseWhileBoxOpen : public QAbstractNativeEventFilter {
public:
    /// To be installed on the application once it has a connection to the display.
    explicit CloseWhileBoxOpen(QWidget& mainWindow);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& mainWindow_;
    std::uint32_t wmProtocols_ = 0;
    std::uint32_t wmDeleteWindow_ = 0;
};

} // namespace guizzoli
