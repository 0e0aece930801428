// Editor keys that open other subsystems: encryption, printing and the
// formulas menu.
#include "editor/commands/command_families.h"
#include "forms/encryption.h"
#include "forms/form_model.h"
#include "math/formula_management.h"
#include "platform/key_codes.h"
#include "print/print_setup.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

// The recolour follows each toggle unconditionally and only changes the form; the row's REDRAW
// then brings the result to the screen.
EditorNext encrypt_or_decrypt(Program& p, int) {
  toggle_encryption(p);
  form_recolour_all(p.form, p.config.colors);
  return EditorNext::Continue;
}

// Editing continues however the print setup ends.
EditorNext print_form(Program& p, int) {
  print_setup_and_run(p);
  return EditorNext::Continue;
}

constexpr unsigned REDRAW = CommandFlags::RedrawAfter;

// Each row asks for a redraw, because its handler may leave something else on the editor's screen.
constexpr EditorCommand ROWS[] = {
    {ctrl('P'), 701, print_form, REDRAW},
    {ctrl('Z'), 703, encrypt_or_decrypt, REDRAW},
    {ctrl('U'), 708, runs<math_menu>, REDRAW},
};

}  // namespace

std::span<const EditorCommand> subsystem_commands() { return ROWS; }

}  // namespace qlwn
