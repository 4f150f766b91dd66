/*
 * Fetches a rectangle of a drawable in two steps: askPicture only queues the request, and
 * answerPicture blocks for its reply. Several parts can thus be asked for before the first is
 * awaited; each cookie is answered once, with the part it was asked for.
 */
#include "Picture.h"

#include <cstdlib>
#include <memory>

namespace bench {

xcb_get_image_cookie_t askPicture(xcb_connection_t* connection, xcb_drawable_t drawable,
                                  const Part& part) {
    return xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                         static_cast<std::int16_t>(part.x), static_cast<std::int16_t>(part.y),
                         static_cast<std::uint16_t>(part.width),
                         static_cast<std::uint16_t>(part.height), ~0U);
}

Pixels answerPicture(xcb_connection_t* connection, xcb_get_image_cookie_t cookie,
                     const Part& part) {
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    const auto count = static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height);
    // The length check also keeps the loop below inside the reply's data.
    if (image == nullptr || (image->depth != 24 && image->depth != 32) ||
        xcb_get_image_data_length(image.get()) != static_cast<int>(count * 4)) {
        return {};
    }
    // Four bytes a pixel, blue first.
    const std::uint8_t* data = xcb_get_image_data(image.get());
    Pixels pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pixel = data + i * 4;
        // Bytes 10 20 30 (hex) become 0x302010; the fourth is dropped, so depths 24 and 32 compare
        // alike.
        pixels[i] = std::uint32_t{pixel[2]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[0];
    }
    return pixels;
}

} // namespace bench
