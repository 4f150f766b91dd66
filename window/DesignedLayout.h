#pragma once

#include "TableRow.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

namespace guizzoli {

/// Where a control of the window stands as designed: relative to its parent's client area, in
/// designed units (see LayoutScale).
struct DesignedPlace {
    std::string_view control;
    int left;
    int top;
    int width;
    int height;
};

/// Where the window opens on the screen, in pixels, and the size of its client area.
inline constexpr QPoint designedWindowPosition{173, 125};
inline constexpr QSize designedClientArea{500, 350};
/// The glyphs on the start and stop buttons.
inline constexpr QSize designedGlyphSize{16, 16};

/// In the order the controls are created. The play area and the command column are aligned to
/// the client area, so only their sizes count once the window is maximised; labels size
/// themselves to their captions and radio buttons may grow to fit theirs.
inline constexpr std::array designedPlaces{
    DesignedPlace{"AreaGioco", 0, 0, 350, 350},    DesignedPlace{"Cerchio", 80, 80, 30, 30},
    DesignedPlace{"Shape1", 200, 80, 30, 30},      DesignedPlace{"Shape2", 135, 230, 30, 30},
    DesignedPlace{"Comandi", 350, 0, 150, 350},    DesignedPlace{"lbTempo", 20, 90, 43, 13},
    DesignedPlace{"Tempo", 70, 79, 13, 29},        DesignedPlace{"lbCentri", 20, 125, 38, 13},
    DesignedPlace{"Centri", 64, 114, 13, 29},      DesignedPlace{"lbPunteggio", 20, 160, 62, 13},
    DesignedPlace{"Punteggio", 88, 148, 13, 29},   DesignedPlace{"LbTentativi", 20, 195, 55, 13},
    DesignedPlace{"Tentativi", 82, 184, 13, 29},   DesignedPlace{"lbDifficolta", 12, 230, 105, 105},
    DesignedPlace{"Inizia", 37, 10, 75, 25},       DesignedPlace{"Facile", 30, 250, 75, 17},
    DesignedPlace{"Medio", 30, 270, 75, 17},       DesignedPlace{"Difficile", 30, 290, 75, 17},
    DesignedPlace{"Impossibile", 30, 310, 75, 17}, DesignedPlace{"Stop", 37, 45, 75, 25},
};

/// The designed place of a control named in the table; throws std::out_of_range for a name it
/// does not hold, which stops the start.
constexpr QRect designedPlace(std::string_view control) {
    const DesignedPlace& place = tableRow(designedPlaces, control, &DesignedPlace::control);
    return {place.left, place.top, place.width, place.height};
}

} // namespace guizzoli
