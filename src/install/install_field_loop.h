// The editing pattern of the installation screens: a list of fields, one
// current, each edited in place with the line editor and left with Escape.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen/window.h"

namespace qlwn {
struct Program;

struct InstallField {
  int row = 0;  // inside the window
  int col = 0;
  int width = 1;
  std::string accepted;                           // characters the line editor takes
  std::function<std::string()> value;             // the text shown in the field
  std::function<bool(const std::string&)> store;  // validates and stores; false refuses (beep)
  bool store_even_on_escape = false;              // whatever the editor leaves is stored
};

// Runs the loop until Escape. Enter and Down go to the next field (the
// first after the last), Up to the previous one. `extra_key` (0 for none)
// also ends an edit and runs `on_extra`, staying on the field.
void install_field_loop(Program& p, WindowRecord& w, const std::vector<InstallField>& fields, int extra_key = 0,
                        const std::function<void()>& on_extra = {});

// The characters a directory field accepts: the file-name characters and "/".
extern const char* const INSTALL_PATH_CHARS;
}  // namespace qlwn
