#pragma once

// The standard's coroutine support, where the library still keeps it under experimental: the
// libc++ that Debian's emscripten ships has only <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace guizzoli::coro {
using std::coroutine_handle;
using std::suspend_never;
} // namespace guizzoli::coro
#else
#include <experimental/coroutine>
namespace guizzoli::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_never;
} // namespace guizzoli::coro
#endif
