// Finds the game's blue target on the X screen, fast enough to hit it more than twenty times
// within one game's countdown on a loaded machine: one image request, no image tools.
//
//     guizzoli_find_target x y width height
//
// prints "count x y": how many pure blue pixels the region of the screen holds and where their
// middle is, or "0 0 0". Exits 1 when the display cannot be read.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Region {
    std::int16_t x;
    std::int16_t y;
    std::uint16_t width;
    std::uint16_t height;
};

int fail(const char* why) {
    std::fprintf(stderr, "guizzoli_find_target: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        return fail("usage: guizzoli_find_target x y width height");
    }
    const Region region{static_cast<std::int16_t>(std::stoi(argv[1])),
                        static_cast<std::int16_t>(std::stoi(argv[2])),
                        static_cast<std::uint16_t>(std::stoi(argv[3])),
                        static_cast<std::uint16_t>(std::stoi(argv[4]))};

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return fail("cannot open the display");
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, region.x, region.y,
                      region.width, region.height, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection.get(), cookie, nullptr), &std::free);
    const std::size_t pixels = std::size_t{region.width} * region.height;
    // Xvfb's 24-bit screens hold each pixel in four bytes, blue first.
    if (image == nullptr || image->depth != 24 ||
        xcb_get_image_data_length(image.get()) != static_cast<int>(pixels * 4)) {
        return fail("cannot read the screen as 24-bit pixels in four bytes");
    }
    const std::uint8_t* data = xcb_get_image_data(image.get());
    long count = 0;
    long sumX = 0;
    long sumY = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* pixel = data + i * 4;
        if (pixel[0] == 0xff && pixel[1] == 0 && pixel[2] == 0) {
            ++count;
            sumX += static_cast<long>(i % region.width);
            sumY += static_cast<long>(i / region.width);
        }
    }
    if (count == 0) {
        std::printf("0 0 0\n");
    } else {
        std::printf("%ld %ld %ld\n", count, region.x + sumX / count, region.y + sumY / count);
    }
    return 0;
}
