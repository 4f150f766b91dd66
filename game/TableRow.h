#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace guizzoli {

/// The row of `table` whose `key` equals `value`. A table without that row is the program's own
/// fault, never its input's: the lookup throws instead of reading past the table's end, so that
/// a constant lookup fails the build and one made at start-up fails the start.
template <typename Table, typename Value, typename Key>
constexpr const auto& tableRow(const Table& table, const Value& value, Key key) {
    // Not std::ranges::find: the libc++ of the browser's build has no ranges yet.
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const auto& entry) {
        return std::invoke(key, entry) == value;
    });
    if (row == std::end(table)) {
        throw std::out_of_range("a table has no row for a value the program uses");
    }
    return *row;
}

} // namespace guizzoli
