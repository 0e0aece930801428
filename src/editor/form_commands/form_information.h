// Alt+I: the " Form Information " window: block, message level, auto
// fields, formulas, printer defaults and the line-drawing palette.
#pragma once

namespace qlwn {

struct Program;

void show_form_information(Program& p);

}  // namespace qlwn
