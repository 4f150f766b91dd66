/*
 * Each counter's enumerator value is its index into `texts_`, so both methods share one slot.
 */
#include "NullBoard.h"

#include <cstddef>

namespace guizzoli::bench {

std::string NullBoard::text(Counter counter) const {
    return texts_[static_cast<std::size_t>(counter)];
}

void NullBoard::setText(Counter counter, std::string_view text) {
    texts_[static_cast<std::size_t>(counter)] = text;
}

} // namespace guizzoli::bench
