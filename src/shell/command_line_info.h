// The conventional switches of a Linux program: --help and --version print
// and end the program before the terminal is taken over.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qlwn {

constexpr char QLWN_VERSION[] = "2.5";

// The text to print for --help or --version among the arguments (the first
// one given wins), or nullopt when the program is to run.
std::optional<std::string> command_line_info(const std::vector<std::string>& args);

}  // namespace qlwn
