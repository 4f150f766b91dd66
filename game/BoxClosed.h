#pragma once

#include "Coroutine.h"

#include <memory>
#include <utility>

namespace guizzoli {

/// What a message box answers: awaited, it goes on once the box is closed. A box that runs its
/// own loop before answering answers closed already; one that stays open as the call returns
/// gives its closing to the board, which calls close() when the player closes the box.
class BoxClosed {
public:
    class Closing {
    public:
        void close() {
            closed_ = true;
            if (waiting_) {
                std::exchange(waiting_, {}).resume();
            }
        }

    private:
        friend class BoxClosed;
        bool closed_ = false;
        coro::coroutine_handle<> waiting_;
    };

    /// A box that was closed before the call returned.
    BoxClosed() = default;
    /// A box still open: it is closed through `closing`.
    explicit BoxClosed(std::shared_ptr<Closing> closing) : closing_(std::move(closing)) {}

    bool await_ready() const noexcept { return !closing_ || closing_->closed_; }
    void await_suspend(coro::coroutine_handle<> waiting) noexcept { closing_->waiting_ = waiting; }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<Closing> closing_;
};

} // namespace guizzoli
