/*
 * Builds a message box whose table has one row per command number, reads a number back as text and
 * maps it to a character code. The rows, the range check and the returned code all count from 1,
 * with number 1 standing for FIRST_GREEK_CHAR. A valid number is remembered and offered the next
 * time.
 */
#include "editor/attributes/printer_command_character.h"

#include <cstdio>
#include <cstdlib>

#include "platform/key_codes.h"
#include "print/printer_types.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int COMMAND_COUNT = GREEK_COUNT;

// The notes column: the first and last rows carry the box's own notes; the
// others name the configuration's on and off sequences of their character.
std::string notes(int number) {
  if (number == 1) return "1. All printers";
  if (number == COMMAND_COUNT) return "   or l=landscape.";
  // The sequences lie in pairs, on before off, starting with number 1: number 3 uses
  // SEQ_FIRST_GREEK + 4 and + 5.
  int on = SEQ_FIRST_GREEK + 2 * (number - 1);
  char buf[48];
  std::snprintf(buf, sizeof buf, "Seq %d %s, %d %s", on, sequence_name(on).c_str(), on + 1,
                sequence_name(on + 1).c_str());
  return buf;
}

}  // namespace

std::string printer_command_row(int number) {
  char buf[96];
  // Number 3 gives character 226, command 3 and Macro03x.hpm.
  std::snprintf(buf, sizeof buf, "%-2d  Character %c   Command# %-2d  Macro%02dx.hpm   %s", number,
                static_cast<char>(FIRST_GREEK_CHAR + number - 1), number, number, notes(number).c_str());
  return buf;
}

int printer_command_character(Program& p) {
  // clang-format off
  MessageText text{"Add Greek Character", "0123456789", std::to_string(6 + COMMAND_COUNT),
                   "This command will add a Greek character to your form.  These",
                   "are used for printer command sequences for all printer drivers",
                   "except HP LaserJet.  On the HP LaserJet it selects print macros.",
                   "#    Character    Most Prntrs  HP LaserJet         Notes",
                   "\xCD\xCD  \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD   \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD  "
                   "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD   "
                   "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"};
  // clang-format on
  for (int n = 1; n <= COMMAND_COUNT; ++n) text.push_back(printer_command_row(n));
  text.emplace_back("Add which command/greek character (1-15)? ");

  int& last = p.editor.attributes.last_printer_command;
  std::string answer = last > 0 ? std::to_string(last) : "";
  if (message_box(p, 's', MSG_CENTRED, 1, 2, answer, HelpList{313, 314}, text) == keys::ESC) return keys::ESC;
  // The box leaves the typed text in answer. Empty text, or text that does not start with a
  // number, becomes 0 and fails the range check below.
  int number = answer.empty() ? 0 : std::atoi(answer.c_str());
  if (number < 1 || number > COMMAND_COUNT) {
    error_beep(p);
    // Callers see a bad number as a cancelled box, and the remembered number stays as it was.
    return keys::ESC;
  }
  last = number;
  return FIRST_GREEK_CHAR + number - 1;
}

}  // namespace qlwn
