#pragma once

#include "Coroutine.h"

#include <exception>
#include <utility>

namespace guizzoli {

/// A handler or step of the game that may wait for a message box to close. It runs at once, up
/// to the first box still open; whoever awaits it goes on when it has finished, and one that
/// nobody awaits, such as a handler run by an event, finishes on its own when its last box
/// closes. Where the boxes return closed, as the desktop's do, it runs to its end before the call
/// returns, as a plain function would.
class Task {
public:
    struct promise_type {
        coro::coroutine_handle<> awaiting;
        bool abandoned = false; ///< nobody holds the Task any more: the frame frees itself

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return Finished{}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (!handle_) {
            return;
        }
        if (handle_.done()) {
            handle_.destroy();
        } else {
            handle_.promise().abandoned = true;
        }
    }

    bool await_ready() const noexcept { return handle_.done(); }
    void await_suspend(coro::coroutine_handle<> awaiting) noexcept {
        handle_.promise().awaiting = awaiting;
    }
    void await_resume() const noexcept {}

private:
    using Handle = coro::coroutine_handle<promise_type>;

    // Whoever waits is resumed by a plain call, not a tail call: WebAssembly has tail calls only
    // in the newest browsers, and a game's steps nest a few levels deep at most. Kept out of line,
    // or clang 14 turns the resume into a tail call all the same.
    struct Finished {
        bool await_ready() const noexcept { return false; }
        [[gnu::noinline]] void await_suspend(Handle finished) const noexcept {
            promise_type& promise = finished.promise();
            if (promise.awaiting) {
                promise.awaiting.resume(); // its Task, done now, frees this frame
            } else if (promise.abandoned) {
                finished.destroy();
            }
        }
        void await_resume() const noexcept {}
    };

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace guizzoli
