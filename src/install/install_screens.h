// The installation screens for colours, directories and options, and the
// directory sort defaults. Each edits the install copy of the configuration.
#pragma once

namespace qlwn {
struct Program;
void install_colors(Program& p);
void show_color_sample(Program& p);
void install_misc_options(Program& p);
void install_sort_options(Program& p);
}  // namespace qlwn
