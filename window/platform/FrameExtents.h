#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>

class QWidget;

namespace guizzoli {

/// Tells when the X11 window manager frames a window, or frames it anew: the frame's margins as
/// it announces them in _NET_FRAME_EXTENTS. Qt's own view of the frame lags behind; a window
/// placed by it stands off by the title bar. Silent on other platforms, where the program
/// cannot place its windows anyway.
class FrameExtents : public QAbstractNativeEventFilter {
public:
    /// Watches `window` for as long as this lives; `framed` is called with each new frame.
    FrameExtents(const QWidget& window, std::function<void(QMargins)> framed);
    ~FrameExtents() override;
    FrameExtents(const FrameExtents&) = delete;
    FrameExtents& operator=(const FrameExtents&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void(QMargins)> framed_;
    std::uint32_t frameExtentsAtom_ = 0;
};

} // namespace guizzoli
