/*
 * Turns the arguments, given without the program's name, into the text to print and the exit
 * status, and leaves the printing to the caller. An unknown argument outweighs the known ones
 * wherever it stands; among known ones the first decides.
 */
#include "CommandLine.h"

#include <algorithm>
#include <string_view>

namespace guizzoli {

namespace {

constexpr std::string_view usage =
    "Usage: Guizzoli [--help | --version]\n"
    "Guizzoli is a reaction game played in its window: press the blue circle as often as you\n"
    "can before the time runs out. It takes no other arguments.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

bool known(std::string_view argument) {
    return argument == "--help" || argument == "--version";
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(std::span<const char* const> arguments,
                                                   std::string_view version) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    // The whole list is searched before any argument is answered, so "--help --foo" ends with
    // status 2 and names "--foo".
    const auto unknown = std::ranges::find_if_not(arguments, known);
    if (unknown != arguments.end()) {
        return CommandLineAnswer{2,
                                 {},
                                 "Guizzoli: unknown argument \"" + std::string(*unknown) +
                                     "\" (try \"Guizzoli --help\")\n"};
    }
    // Only known arguments get this far, so a first one other than --help must be --version.
    if (std::string_view(arguments.front()) == "--help") {
        return CommandLineAnswer{0, std::string(usage), {}};
    }
    return CommandLineAnswer{0, "Guizzoli " + std::string(version) + "\n", {}};
}

} // namespace guizzoli
