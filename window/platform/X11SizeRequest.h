#pragma once

#include <QSize>
#include <QTimer>

#include <functional>

class QWidget;

namespace guizzoli {

/// Sees a size that the program has asked Qt to give its top-level window through to the X
/// server. A window manager drops a client's request to resize while its own interactive resize
/// of the window runs (Mutter, KWin and openbox all do) and tells nothing once that is over;
/// Qt meanwhile takes the size it asked for as the window's own, and asking it again is a no-op.
/// So, shortly after each request, the X server is asked what size the window really has, and
/// the request is sent again while they differ. Elsewhere than on X11 it does nothing.
class X11SizeRequest {
public:
    /// `stillWanted` says whether the size is still to be had: the window may have been
    /// maximised meanwhile.
    X11SizeRequest(QWidget& window, std::function<bool()> stillWanted);

    /// Follows the request for `size`, in the window's device-independent pixels, that Qt has
    /// just sent, until the X server has given it.
    void follow(QSize size);

private:
    void check();

    QWidget& window_;
    std::function<bool()> stillWanted_;
    QSize size_;
    QTimer nextCheck_;
    int checksLeft_ = 0;
};

} // namespace guizzoli
