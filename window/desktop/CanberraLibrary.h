#pragma once

#include <canberra.h>

namespace guizzoli {

/// libcanberra's functions, from the library opened on the first sound rather than with the
/// program: it and the five libraries it pulls in cost about 3% of the work of starting and
/// 300 KiB of memory, for sounds that come later if at all.
struct CanberraLibrary {
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_destroy) contextDestroy;
    decltype(&ca_context_change_props) contextChangeProps;
    decltype(&ca_context_open) contextOpen;
    decltype(&ca_context_play) contextPlay;
    decltype(&ca_context_cancel) contextCancel;

    /// Opens the library on the first call; null, then and after, if it cannot be opened.
    static const CanberraLibrary* get();
};

} // namespace guizzoli
