// The real platform: a Linux terminal in raw mode, drawn with ANSI sequences
// from the cell image and read through the key decoder.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace qlwn {
std::unique_ptr<Platform> make_terminal_platform();
}  // namespace qlwn
