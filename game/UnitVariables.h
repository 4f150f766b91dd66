#pragma once

#include <cstdint>

namespace guizzoli {

/// What the board does not show; one set for the whole program, all zero at start.
struct UnitVariables {
    std::int32_t RecordCentri = 0;
    std::int32_t RecordPunteggio = 0;
    std::int32_t ContaTick = 0; ///< ticks since the target last moved on a tick or was pressed
    bool CerchiAttivi = false;
    bool MovimentoAttivo = false;
};

} // namespace guizzoli
