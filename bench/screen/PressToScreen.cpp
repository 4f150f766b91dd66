// How soon a press shows on the screen: the X server's pointer is moved onto a program's target
// and pressed (XTEST), and the screen as the desktop shows it is read until the press's change
// is there: the pressed spot no longer blue (the target moved) and the hit counter redrawn. The
// window's own picture is read beside it, where a compositor stands between the two.
//
//     press_to_screen SCREEN-DISPLAY SCREEN-LEFT SCREEN-TOP PRESSES SUBJECT...
//
// DISPLAY names the programs' X server; SCREEN-DISPLAY the server whose root shows the
// desktop's screen, at SCREEN-LEFT, SCREEN-TOP (the same server, at 0 0, unless a nested
// compositor shows it in a window). Each SUBJECT, NAME:WINDOW:AREA:COUNTER with the parts
// "x,y,width,height" inside the window where the target moves and where the hit count shows,
// is pressed PRESSES times in turn, the first press unmeasured: it gives the window the focus.
// Prints one line a measured press, "NAME SCREEN-MS WINDOW-MS"; "NAME lost" when the change
// did not show within two seconds (the target came back over the pressed spot), "NAME overtaken"
// when the program's game ended meanwhile. Exits 3 when a subject shows no target (its game is
// over), 1 on an error.
#include "FakePointer.h"
#include "Picture.h"
#include "TargetSpot.h"
#include "XTool.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using bench::Part;
using bench::Pixels;

struct Subject {
    std::string name;
    xcb_window_t window = 0;
    Part area;
    Part counter;
};

int fail(const char* why) {
    return xtool::fail("press_to_screen", why);
}

Part parsePart(const std::string& text) {
    Part part;
    char comma = 0;
    std::istringstream in(text);
    in >> part.x >> comma >> part.y >> comma >> part.width >> comma >> part.height;
    if (!in || part.width <= 0 || part.height <= 0) {
        throw std::invalid_argument("a part is x,y,width,height: " + text);
    }
    return part;
}

Subject parseSubject(const std::string& text) {
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, ':');) {
        fields.push_back(field);
    }
    if (fields.size() != 4) {
        throw std::invalid_argument("a subject is NAME:WINDOW:AREA:COUNTER: " + text);
    }
    return {fields[0], xtool::windowId(fields[1].c_str()), parsePart(fields[2]),
            parsePart(fields[3])};
}

Part moved(Part part, int dx, int dy) {
    part.x += dx;
    part.y += dy;
    return part;
}

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// One display's view of a press: a picture (a window's, or the screen's) read at the counter
// and at the pressed spot, and when both had changed.
class Watch {
public:
    Watch(xcb_connection_t* connection, xcb_drawable_t drawable, Part counter, Part spot)
        : connection_(connection), drawable_(drawable), counter_(counter), spot_(spot) {}

    bool readBefore() {
        before_ = read(counter_);
        return !before_.empty();
    }

    bool spotBlue() {
        const Pixels spot = read(spot_);
        return !spot.empty() && spot.front() == bench::pureBlue;
    }

    void ask() {
        if (!changedAt_) {
            counterCookie_ = bench::askPicture(connection_, drawable_, counter_);
            spotCookie_ = bench::askPicture(connection_, drawable_, spot_);
            xcb_flush(connection_);
        }
    }

    // Takes the answers to ask(); `now` is when the change, if it shows, counts as seen.
    void answer(Clock::time_point now) {
        if (changedAt_) {
            return;
        }
        const Pixels counter = bench::answerPicture(connection_, counterCookie_, counter_);
        const Pixels spot = bench::answerPicture(connection_, spotCookie_, spot_);
        if (!counter.empty() && counter != before_ && !spot.empty() &&
            spot.front() != bench::pureBlue) {
            changedAt_ = now;
        }
    }

    std::optional<Clock::time_point> changedAt() const { return changedAt_; }

private:
    Pixels read(const Part& part) {
        return bench::answerPicture(connection_, bench::askPicture(connection_, drawable_, part),
                                    part);
    }

    xcb_connection_t* connection_;
    xcb_drawable_t drawable_;
    Part counter_;
    Part spot_;
    Pixels before_;
    xcb_get_image_cookie_t counterCookie_{};
    xcb_get_image_cookie_t spotCookie_{};
    std::optional<Clock::time_point> changedAt_;
};

struct Screen {
    xcb_connection_t* connection;
    xcb_window_t root;
    int left;
    int top;
};

enum class Outcome { Measured, Lost, NoTarget, Error };

// Presses the subject's target once and follows the change on the window and on the screen.
Outcome pressOnce(xcb_connection_t* programs, const bench::FakePointer& pointer,
                  const Screen& screen, const Subject& subject, int originX, int originY,
                  bool report) {
    const Pixels area = bench::answerPicture(
        programs, bench::askPicture(programs, subject.window, subject.area), subject.area);
    // A target is a disc of hundreds of pixels; a hundred is one that is drawn.
    const auto spot = bench::targetSpot(area, subject.area.width, 100);
    if (!spot) {
        return area.empty() ? Outcome::Error : Outcome::NoTarget;
    }
    const int x = subject.area.x + spot->x;
    const int y = subject.area.y + spot->y;
    pointer.moveTo(originX + x, originY + y);
    // The program takes in the pointer's arrival, as a player's pointer comes before the press.
    std::this_thread::sleep_for(50ms);

    const int screenDx = screen.left + originX;
    const int screenDy = screen.top + originY;
    Watch window(programs, subject.window, subject.counter, {x, y, 1, 1});
    Watch shown(screen.connection, screen.root, moved(subject.counter, screenDx, screenDy),
                {x + screenDx, y + screenDy, 1, 1});
    // The screen may still be behind with the previous frame.
    const auto settled = Clock::now() + 2s;
    while (!shown.spotBlue() && Clock::now() < settled) {
        std::this_thread::sleep_for(1ms);
    }
    if (!window.readBefore() || !shown.readBefore()) {
        return Outcome::Error;
    }

    const auto pressed = Clock::now();
    pointer.click();
    const auto deadline = pressed + 2s;
    while (!shown.changedAt() || !window.changedAt()) {
        window.ask();
        shown.ask();
        window.answer(Clock::now());
        shown.answer(Clock::now());
        if (Clock::now() >= deadline) {
            if (report) {
                std::printf("%s lost\n", subject.name.c_str());
            }
            return Outcome::Lost;
        }
        std::this_thread::sleep_for(500us);
    }
    // A game that ended meanwhile hid the target: what showed was its end, not the hit.
    const Pixels after = bench::answerPicture(
        programs, bench::askPicture(programs, subject.window, subject.area), subject.area);
    if (!bench::targetSpot(after, subject.area.width, 100)) {
        if (report) {
            std::printf("%s overtaken\n", subject.name.c_str());
        }
        return after.empty() ? Outcome::Error : Outcome::NoTarget;
    }
    if (report) {
        std::printf("%s %.3f %.3f\n", subject.name.c_str(),
                    milliseconds(*shown.changedAt() - pressed),
                    milliseconds(*window.changedAt() - pressed));
        std::fflush(stdout);
    }
    return Outcome::Measured;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        return fail("usage: press_to_screen SCREEN-DISPLAY SCREEN-LEFT SCREEN-TOP PRESSES "
                    "NAME:WINDOW:AREA:COUNTER...");
    }
    std::vector<Subject> subjects;
    int presses = 0;
    int screenLeft = 0;
    int screenTop = 0;
    try {
        screenLeft = std::stoi(argv[2]);
        screenTop = std::stoi(argv[3]);
        presses = std::stoi(argv[4]);
        for (int i = 5; i < argc; ++i) {
            subjects.push_back(parseSubject(argv[i]));
        }
    } catch (const std::exception& error) {
        return fail(error.what());
    }

    const xtool::Connection programs = xtool::connectToDisplay();
    const xtool::Connection screenConnection{xcb_connect(argv[1], nullptr), &xcb_disconnect};
    if (!xtool::usable(programs) || !xtool::usable(screenConnection)) {
        return fail("cannot open the displays");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(programs.get())).data->root;
    const Screen screen{screenConnection.get(),
                        xcb_setup_roots_iterator(xcb_get_setup(screenConnection.get())).data->root,
                        screenLeft, screenTop};
    const bench::FakePointer pointer(programs.get(), root);
    if (!pointer.usable()) {
        return fail("the X server offers no XTEST");
    }

    for (const Subject& subject : subjects) {
        const xtool::Owned<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(
                programs.get(),
                xcb_translate_coordinates(programs.get(), subject.window, root, 0, 0), nullptr),
            &std::free);
        if (origin == nullptr) {
            return fail("no such window");
        }
        for (int press = 0; press < presses; ++press) {
            const Outcome outcome = pressOnce(programs.get(), pointer, screen, subject,
                                              origin->dst_x, origin->dst_y, press > 0);
            if (outcome == Outcome::NoTarget) {
                return 3;
            }
            if (outcome == Outcome::Error) {
                return fail("cannot read the pictures as 24-bit pixels in four bytes");
            }
            // The first press also gives the window the focus, which repaints more.
            std::this_thread::sleep_for(press == 0 ? 300ms : 100ms);
        }
    }
    return 0;
}
