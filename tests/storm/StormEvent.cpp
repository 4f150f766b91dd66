/*
 * Writes events and whole storms as short readable text. Both showValue overloads meet in the one
 * for a single event, which lets Describe print the action and then adds the box delay; describe
 * returns the same text as a string.
 */
#include "StormEvent.h"

#include "GamePrinters.h"

#include <sstream>
#include <string_view>

namespace guizzoli::storm {

namespace {

std::string_view nameOf(Aim aim) {
    switch (aim) {
    case Aim::Cerchio:
        return "Cerchio's square";
    case Aim::Shape1:
        return "Shape1's square";
    case Aim::Shape2:
        return "Shape2's square";
    case Aim::Area:
        return "the play area";
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return "?";
}

// Adding 1000 and dropping the first digit keeps the leading zeros: 7 becomes "1007", then "007",
// then "0.007". The value must lie between 0 and 999, since 1000 would also print as 0.000.
std::string perMille(int value) {
    std::string digits = std::to_string(1000 + value).substr(1);
    return "0." + digits;
}

// std::visit needs an overload for each alternative of Action, so a new event type does not
// compile until it is described here.
struct Describe {
    std::ostream& out;
    void operator()(const Wait& wait) const { out << "wait " << wait.milliseconds << " ms"; }
    void operator()(Tick) const { out << "tick"; }
    void operator()(const Press& press) const {
        out << "press " << nameOf(press.button) << " at " << perMille(press.xPerMille) << ','
            << perMille(press.yPerMille) << " of " << nameOf(press.aim);
    }
    void operator()(IniziaButton) const { out << "button Inizia"; }
    void operator()(StopButton) const { out << "button Stop"; }
    void operator()(MenuInizia) const { out << "menu Inizia1"; }
    void operator()(MenuStop) const { out << "menu Stop1"; }
    void operator()(MenuInformazioni) const { out << "menu Informazioni"; }
    void operator()(MenuEsci) const { out << "menu Esci"; }
    void operator()(const SelectLevel& select) const { out << "select " << nameOf(select.level); }
    void operator()(const ResizeArea& resize) const {
        out << "play area " << resize.width << 'x' << resize.height;
    }
};

} // namespace

void showValue(const Event& event, std::ostream& out) {
    std::visit(Describe{out}, event.action);
    // A delay no box used shrinks to 0, so a shrunk storm names only the delays that matter.
    if (event.boxMilliseconds != 0) {
        out << " (boxes stay open " << event.boxMilliseconds << " ms)";
    }
}

std::string describe(const Event& event) {
    std::ostringstream out;
    showValue(event, out);
    return out.str();
}

void showValue(const Storm& storm, std::ostream& out) {
    out << storm.events.size() << " events:";
    for (std::size_t i = 0; i < storm.events.size(); ++i) {
        // Numbered from 1, so event 1 is storm.events[0].
        out << "\n  " << i + 1 << ". ";
        showValue(storm.events[i], out);
    }
}

} // namespace guizzoli::storm
