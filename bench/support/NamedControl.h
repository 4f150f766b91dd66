#pragma once

#include <QObject>

#include <stdexcept>
#include <string>

namespace guizzoli::bench {

/// The window's part with this object name, as the window names its controls; throws if the
/// window has none, so that a benchmark never measures something else.
template <typename Part> Part& namedControl(const QObject& window, const char* name) {
    auto* part = window.findChild<Part*>(QString::fromUtf8(name));
    if (part == nullptr) {
        throw std::runtime_error(std::string("the window has no control named ") + name);
    }
    return *part;
}

} // namespace guizzoli::bench
