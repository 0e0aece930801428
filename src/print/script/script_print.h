// What qlwn-print does: loads the configuration, then prints the named
// forms, the records of a merge or numbered copies of a master in one print
// job through the print run and the driver of the configured printer type,
// exactly as the full-screen program prints them. It needs a program whose
// platform answers every question itself (UnattendedPlatform): failures
// become messages, not dialogs.
#pragma once

#include <string>
#include <vector>

#include "print/script/print_command_line.h"

namespace qlwn {

struct Program;
class UnattendedPlatform;

// Runs the command; appends a message for each failure to `errors`. Returns
// the exit status: 0 when everything printed, 1 otherwise.
int run_print_command(Program& p, UnattendedPlatform& platform, const PrintCommand& cmd,
                      std::vector<std::string>& errors);

}  // namespace qlwn
