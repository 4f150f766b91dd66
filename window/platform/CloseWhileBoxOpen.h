#pragma once

#include <qpa/qwindowsysteminterface_p.h>

class QWidget;

namespace guizzoli {

/// Ends the program when the desktop asks the main window to close while one of its message
/// boxes is open. Qt drops that request, since a window a modal box blocks may not be closed;
/// yet whoever closes the main window, a player or a desktop that is logging out, means the
/// program to end, box or no box. The request is seen as the platform hands it to Qt, before
/// the block: the X11 window manager's and the Wayland compositor's, and the close button of
/// the title bar Qt draws itself on Wayland, alike.
class CloseWhileBoxOpen : public QWindowSystemEventHandler {
public:
    /// Watches for as long as it lives; to be made once the application is.
    explicit CloseWhileBoxOpen(QWidget& mainWindow);
    ~CloseWhileBoxOpen() override;
    CloseWhileBoxOpen(const CloseWhileBoxOpen&) = delete;
    CloseWhileBoxOpen& operator=(const CloseWhileBoxOpen&) = delete;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override;

private:
    QWidget& mainWindow_;
};

} // namespace guizzoli
