#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace guizzoli {

/// What the program prints, and the status it ends with, when started with arguments.
struct CommandLineAnswer {
    int exitStatus;
    std::string standardOutput;
    std::string standardError;
};

/// The program is played in its window and takes no arguments but --help and --version; Qt's own
/// options are not taken either, so a window is the same however it was started. Returns nothing
/// when the window is to be shown, that is when there are no arguments. `version` is the build's.
std::optional<CommandLineAnswer> answerCommandLine(std::span<const char* const> arguments,
                                                   std::string_view version);

} // namespace guizzoli
