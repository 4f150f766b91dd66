// Reads parts of a drawable's picture as the X server holds it: a window's own contents (what a
// compositor is given), or the root's, which is the screen as shown. A part is asked for and
// answered apart, so that the parts of one look travel together.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace bench {

struct Part {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels row by row, 0xRRGGBB each.
using Pixels = std::vector<std::uint32_t>;

xcb_get_image_cookie_t askPicture(xcb_connection_t* connection, xcb_drawable_t drawable,
                                  const Part& part);

/// The part's pixels; empty when the server could not give them as 24-bit pixels in four bytes.
Pixels answerPicture(xcb_connection_t* connection, xcb_get_image_cookie_t cookie, const Part& part);

inline constexpr std::uint32_t pureBlue = 0x0000ff;

} // namespace bench
