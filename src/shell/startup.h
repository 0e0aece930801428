// The program's entry and exit: command-line switches, the memory check,
// defaults, the background window, the main menu, and the exit sequence that
// leaves the terminal as it was.
#pragma once

#include <string>
#include <vector>

namespace qlwn {
struct Program;

// Reads /c= and /m= switches; reports any other argument on the console
// and waits for a key after each report.
void process_arguments(Program& p, const std::vector<std::string>& args);

// Runs the program from start-up to exit; returns the process exit status.
int program_main(Program& p, const std::vector<std::string>& args);

// The two halves of program_main around the main menu loop, for tests.
bool program_start(Program& p, const std::vector<std::string>& args);
void program_exit(Program& p);

constexpr long MINIMUM_FREE_KB = 41;
constexpr size_t MAX_FILE_NAME = 99;
}  // namespace qlwn
