// Keys that change the current cell: insert mode, delete, backspace, the
// character and protection toggles and the line-drawing palette keys.
#include <array>

#include "editor/cell_toggles.h"
#include "editor/commands/command_families.h"
#include "editor/palette_keys.h"
#include "editor/typing.h"
#include "forms/form_model.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

// One function per flag bit is made at compile time, so a table row can hold a plain function
// pointer with no data beside it.
template <uint8_t BIT>
EditorNext toggle(Program& p, int) {
  toggle_cell_flag(p, BIT);
  return EditorNext::Continue;
}

// Translates the function key through the palette first, then goes through type_key, so a palette
// character follows the same field rules as a typed one.
EditorNext type_palette_character(Program& p, int key) {
  type_key(p, palette_character(p, key));
  return EditorNext::Continue;
}

// clang-format off
constexpr EditorCommand ROWS[] = {
    {INS, 0, runs<toggle_insert_mode>},
    {DEL, 0, runs<delete_at_cursor>},
    {ctrl('G'), 0, runs<delete_at_cursor>},
    {BACKSPACE, 0, runs<backspace>},
    {alt('B'), 501, toggle<CellFlags::Bold>},
    {alt('U'), 502, toggle<CellFlags::Underline>},
    {alt('O'), 503, runs<toggle_protection>},
    {alt('1'), 0, toggle<CellFlags::Attr1>},
    {alt('2'), 0, toggle<CellFlags::Attr2>},
    {alt('3'), 0, toggle<CellFlags::Attr3>},
    {alt('4'), 0, toggle<CellFlags::Attr4>},
};
// clang-format on

// Alt+F1..F10 and Ctrl+F1..F10: palette characters 1 to 20.
constexpr auto PALETTE_ROWS = [] {
  std::array<EditorCommand, 20> rows{};
  for (int n = 1; n <= 10; ++n) {
    rows[n - 1] = {alt_fkey(n), 0, type_palette_character};
    // Ctrl keys fill the second half: n = 1 lands in row 10 and n = 10 in row 19.
    rows[10 + n - 1] = {ctrl_fkey(n), 0, type_palette_character};
  }
  return rows;
}();

constexpr auto ALL_ROWS = [] {
  // The size is the sum of both tables, so a row added to ROWS needs no change here.
  std::array<EditorCommand, std::size(ROWS) + PALETTE_ROWS.size()> rows{};
  size_t i = 0;
  for (const EditorCommand& c : ROWS) rows[i++] = c;
  for (const EditorCommand& c : PALETTE_ROWS) rows[i++] = c;
  return rows;
}();

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const EditorCommand> typing_commands() { return ALL_ROWS; }

}  // namespace qlwn
