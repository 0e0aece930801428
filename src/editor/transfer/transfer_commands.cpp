// Export (Ctrl+W) and import (Ctrl+R). The formulas of a completed form run
// before an export and after an import, under the recalculation setting.
#include "editor/commands/command_families.h"
#include "editor/transfer/export_dialog.h"
#include "editor/transfer/import_dialog.h"
#include "math/formula_management.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

void export_command(Program& p) {
  math_auto_recalc(p);
  export_dialog(p);
}

void import_command(Program& p) {
  text_import(p);
  if (!p.abandon) math_auto_recalc(p);
}

constexpr unsigned REDRAW = CommandFlags::RedrawAfter;

constexpr EditorCommand ROWS[] = {
    {ctrl('W'), 302, runs<export_command>, REDRAW},
    {ctrl('R'), 303, runs<import_command>, REDRAW},
};

}  // namespace

std::span<const EditorCommand> transfer_commands() { return ROWS; }

}  // namespace qlwn
