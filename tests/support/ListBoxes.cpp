// Lists the message boxes of an X window: every window of the display that names it in
// WM_TRANSIENT_FOR, found by walking the whole window tree, frames of the window manager
// included. A window that vanishes during the walk is left out, as it is no longer a box; any
// other failure to read the display fails the listing, so that no box goes uncounted unseen.
//
//     guizzoli_list_boxes window-id
//
// prints one line "id state" a box, the id in decimal as xdotool gives it, the oldest first (a
// client numbers its windows upwards), where state is "shown" for a viewable box and "hidden" for
// one not, or no longer, on the screen. Exits 1 when the display cannot be read.
#include "XTool.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using xtool::Owned;

int fail(const char* why) {
    return xtool::fail("guizzoli_list_boxes", why);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail("usage: guizzoli_list_boxes window-id");
    }
    const auto owner = xtool::windowId(argv[1]);

    const xtool::Connection connection = xtool::connectToDisplay();
    if (!xtool::usable(connection)) {
        return fail("cannot open the display");
    }
    xcb_connection_t* const c = connection.get();
    std::vector<xcb_window_t> level{xcb_setup_roots_iterator(xcb_get_setup(c)).data->root};
    std::map<xcb_window_t, bool> boxes;
    // One level of the tree at a time, every request of a level sent before its replies are
    // read: a few round trips, however many windows.
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        std::vector<xcb_get_property_cookie_t> owners;
        std::vector<xcb_get_window_attributes_cookie_t> states;
        for (const xcb_window_t window : level) {
            trees.push_back(xcb_query_tree(c, window));
            owners.push_back(
                xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1));
            states.push_back(xcb_get_window_attributes(c, window));
        }
        std::vector<xcb_window_t> below;
        for (std::size_t i = 0; i < level.size(); ++i) {
            // A reply that does not come is a window destroyed meanwhile.
            const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, trees[i], nullptr),
                                                     &std::free);
            const Owned<xcb_get_property_reply_t> transientFor(
                xcb_get_property_reply(c, owners[i], nullptr), &std::free);
            const Owned<xcb_get_window_attributes_reply_t> state(
                xcb_get_window_attributes_reply(c, states[i], nullptr), &std::free);
            if (tree != nullptr) {
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                below.insert(below.end(), children,
                             children + xcb_query_tree_children_length(tree.get()));
            }
            if (transientFor != nullptr && state != nullptr &&
                xcb_get_property_value_length(transientFor.get()) == 4 &&
                *static_cast<const xcb_window_t*>(xcb_get_property_value(transientFor.get())) ==
                    owner) {
                boxes[level[i]] = state->map_state == XCB_MAP_STATE_VIEWABLE;
            }
        }
        if (xcb_connection_has_error(c) != 0) {
            return fail("the display went away");
        }
        level = std::move(below);
    }
    for (const auto& [box, shown] : boxes) {
        std::printf("%u %s\n", box, shown ? "shown" : "hidden");
    }
    return 0;
}
