/*
 * Turns a library found at run time into a table of function pointers that is either complete or
 * absent, so whoever gets the table may call through each pointer unchecked.
 */
#include "CanberraLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace guizzoli {

namespace {

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CanberraLibrary> open() {
    // Stays open for the rest of the program, like any library it links.
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    CanberraLibrary functions{};
    if (resolve(library, "ca_context_create", functions.contextCreate) &&
        resolve(library, "ca_context_destroy", functions.contextDestroy) &&
        resolve(library, "ca_context_change_props", functions.contextChangeProps) &&
        resolve(library, "ca_context_open", functions.contextOpen) &&
        resolve(library, "ca_context_play", functions.contextPlay) &&
        resolve(library, "ca_context_cancel", functions.contextCancel)) {
        return functions;
    }
    // One missing symbol rejects the whole table, and the pointers already resolved are dropped
    // with it before any can be used.
    dlclose(library);
    return std::nullopt;
}

} // namespace

const CanberraLibrary* CanberraLibrary::get() {
    // Initialised once, even if threads race here; a failure stays as an empty optional, so dlopen
    // is not tried again.
    static const std::optional<CanberraLibrary> library = open();
    return library ? &*library : nullptr;
}

} // namespace guizzoli
