// Confirmations of destructive editor commands, asked from a message level on.
#pragma once

#include <string>
#include <vector>

#include "screen/screen.h"

namespace qlwn {

struct Program;

// True when the message level is below `from_level`, or when the user
// answers Y to the Y/N box titled `title` with `lines`, an empty line and
// `question`; anything else cancels.
bool editor_confirm(Program& p, int from_level, const HelpList& help, const std::string& title,
                    const std::vector<std::string>& lines, const std::string& question);

}  // namespace qlwn
