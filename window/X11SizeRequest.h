#pragma once

#include <QSize>
#include <QTimer>

#include <cstdint>
#include <functional>

struct xcb_connection_t;

class QWidget;

namespace guizzoli {

/// Asks the X server to give the program's top-level window a size, and sees it through. A
/// window manager drops a client's request to resize while its own interactive resize of the
/// window runs (Mutter, KWin and openbox all do) and tells nothing once that is over; asked
/// through Qt, which takes the size it asked for as the window's own, the request is not sent
/// again, and Qt's request also carries a position, which openbox takes as the inside's and so
/// moves the window by its frame. So the size alone is asked for here, Qt learns it from the X
/// server like any other, and shortly after each request the server is asked what size the
/// window really has, and the request sent again while they differ. Once it has that size, the
/// window is drawn again, for a compositor that missed the drawing done as it shrank.
class X11SizeRequest {
public:
    /// `stillWanted` says whether the size is still to be had: the window may have been
    /// maximised meanwhile.
    X11SizeRequest(QWidget& window, std::function<bool()> stillWanted);

    /// Asks for `size`, in the window's device-independent pixels, until the X server has given
    /// it; false, and nothing asked, where the window is not on X11.
    bool ask(QSize size);

private:
    static xcb_connection_t* x11Connection();
    QSize nativeSize() const;
    std::uint32_t windowId() const;
    void send();
    void check();

    QWidget& window_;
    std::function<bool()> stillWanted_;
    QSize size_;
    QTimer nextCheck_;
    int checksLeft_ = 0;
};

} // namespace guizzoli
