// Finds the game's circles by their colour in the picture of one X window: the window's own
// contents (what a compositor keeps of it, not its busy screen), or a part of it, read with one
// image request, fast enough to hit the target twenty times within one game's countdown.
//
//     guizzoli_find_circles window-id [x y width height [from-x from-y least milliseconds]]
//
// The part is given inside the window; without one, the whole window is read. Prints one line
// "count x y count x y": the pixels of the largest patch of pure blue, RGB(0,0,255), the target
// (the blue digits elsewhere are far smaller), and its point nearest the patch's middle; then
// the same for the largest patch of navy, RGB(0,0,128), a decoy. Points are on the screen; a
// colour not found gives "0 0 0". Exits 1 when the window cannot be read.
//
// Given a point, a least count and a time, it reads the part again and again until the target,
// of that many blue pixels at least, shows elsewhere than at the point, and prints what it sees
// then; after that many milliseconds it prints what it saw last and exits 2. A hit's wait is
// then one process: polled from a shell, each look costs a few processes, which on a busy
// machine took longer than the countdown allows for a game of twenty-one hits.
#include "XTool.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Patch {
    long count = 0;
    long x = 0;
    long y = 0;
};

int fail(const char* why) {
    return xtool::fail("guizzoli_find_circles", why);
}

// The largest 4-connected patch of the marked pixels, and its marked pixel nearest its middle:
// a middle alone may fall outside two circles that touch.
Patch largestPatch(const std::vector<bool>& marked, int width, int height) {
    std::vector<int> label(marked.size(), 0);
    std::vector<int> stack;
    Patch best;
    int bestLabel = 0;
    int next = 0;
    for (std::size_t start = 0; start < marked.size(); ++start) {
        if (!marked[start] || label[start] != 0) {
            continue;
        }
        ++next;
        long count = 0;
        long sumX = 0;
        long sumY = 0;
        stack.assign(1, static_cast<int>(start));
        label[start] = next;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % width;
            const int y = at / width;
            ++count;
            sumX += x;
            sumY += y;
            const int neighbours[][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : neighbours) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) {
                    continue;
                }
                const int index = n[1] * width + n[0];
                if (marked[static_cast<std::size_t>(index)] &&
                    label[static_cast<std::size_t>(index)] == 0) {
                    label[static_cast<std::size_t>(index)] = next;
                    stack.push_back(index);
                }
            }
        }
        if (count > best.count) {
            best = {count, sumX / count, sumY / count};
            bestLabel = next;
        }
    }
    if (best.count == 0) {
        return best;
    }
    long nearest = -1;
    Patch point = best;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != bestLabel) {
            continue;
        }
        const long dx = static_cast<long>(i % static_cast<std::size_t>(width)) - best.x;
        const long dy = static_cast<long>(i / static_cast<std::size_t>(width)) - best.y;
        if (nearest < 0 || dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            point.x = static_cast<long>(i % static_cast<std::size_t>(width));
            point.y = static_cast<long>(i / static_cast<std::size_t>(width));
        }
    }
    return point;
}

using xtool::Owned;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6 && argc != 10) {
        return fail("usage: guizzoli_find_circles window-id [x y width height "
                    "[from-x from-y least milliseconds]]");
    }
    const auto window = xtool::windowId(argv[1]);

    const xtool::Connection connection = xtool::connectToDisplay();
    if (!xtool::usable(connection)) {
        return fail("cannot open the display");
    }
    xcb_connection_t* const c = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    const Owned<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, screen->root, 0, 0),
                                        nullptr),
        &std::free);
    if (geometry == nullptr || origin == nullptr) {
        return fail("no such window");
    }
    int x = 0;
    int y = 0;
    int width = geometry->width;
    int height = geometry->height;
    if (argc >= 6) {
        x = std::stoi(argv[2]);
        y = std::stoi(argv[3]);
        width = std::stoi(argv[4]);
        height = std::stoi(argv[5]);
    }
    // Only what lies inside the window and on the screen can be read: a window that is not
    // redirected to a compositor has no picture beyond the screen's edges.
    const int left = std::max({x, 0, -origin->dst_x});
    const int top = std::max({y, 0, -origin->dst_y});
    const int right =
        std::min({x + width, int{geometry->width}, screen->width_in_pixels - origin->dst_x});
    const int bottom =
        std::min({y + height, int{geometry->height}, screen->height_in_pixels - origin->dst_y});
    if (right <= left || bottom <= top) {
        return fail("the part asked for lies outside the window or the screen");
    }
    width = right - left;
    height = bottom - top;

    const int screenX = origin->dst_x + left;
    const int screenY = origin->dst_y + top;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<bool> blue(pixels);
    std::vector<bool> navy(pixels);
    Patch target;
    Patch decoy;
    // Reads the part once into target and decoy, on the screen; false when it cannot be read.
    const auto look = [&] {
        const Owned<xcb_get_image_reply_t> image(
            xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(left),
                              static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width),
                              static_cast<std::uint16_t>(height), ~0U),
                nullptr),
            &std::free);
        // A 24- or 32-bit window holds each pixel in four bytes, blue first.
        if (image == nullptr || (image->depth != 24 && image->depth != 32) ||
            xcb_get_image_data_length(image.get()) != static_cast<int>(pixels * 4)) {
            return false;
        }
        const std::uint8_t* data = xcb_get_image_data(image.get());
        for (std::size_t i = 0; i < pixels; ++i) {
            const std::uint8_t* pixel = data + i * 4;
            blue[i] = pixel[0] == 0xff && pixel[1] == 0 && pixel[2] == 0;
            navy[i] = pixel[0] == 0x80 && pixel[1] == 0 && pixel[2] == 0;
        }
        target = largestPatch(blue, width, height);
        decoy = largestPatch(navy, width, height);
        if (target.count > 0) {
            target.x += screenX;
            target.y += screenY;
        }
        if (decoy.count > 0) {
            decoy.x += screenX;
            decoy.y += screenY;
        }
        return true;
    };
    const auto print = [&] {
        std::printf("%ld %ld %ld %ld %ld %ld\n", target.count, target.x, target.y, decoy.count,
                    decoy.x, decoy.y);
    };
    if (!look()) {
        return fail("cannot read the window as 24-bit pixels in four bytes");
    }
    if (argc == 10) {
        const long fromX = std::stol(argv[6]);
        const long fromY = std::stol(argv[7]);
        const long least = std::stol(argv[8]);
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stol(argv[9]));
        const auto moved = [&] {
            return target.count >= least && (target.x != fromX || target.y != fromY);
        };
        while (!moved()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                print();
                return 2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!look()) {
                return fail("cannot read the window as 24-bit pixels in four bytes");
            }
        }
    }
    print();
    return 0;
}
