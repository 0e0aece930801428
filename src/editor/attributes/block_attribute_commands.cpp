/*
 * Runs the two dialogs that add attributes to the marked block or erase them from it. Both
 * commands share one path, steered by a table of texts and an adding flag: the letters are read
 * first, then the character or font they call for, and only after the dialog is closed and the
 * screen context restored are the cells changed and recoloured. Without a marked block, or on
 * Escape at the letters, the form stays untouched.
 */
#include "editor/attributes/block_attribute_commands.h"

#include <algorithm>
#include <string>

#include "editor/attributes/block_attributes.h"
#include "editor/attributes/character_lookup.h"
#include "editor/attributes/choose_font.h"
#include "editor/blocks/block_marks.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Room for every letter once in each case.
constexpr int LETTERS_WIDTH = 13;

// What differs between adding and erasing.
struct BlockAttributeDialog {
  // The texts that open with line breaks are written right after one another in the same window,
  // so those breaks make the layout.
  const char* title;
  HelpList help;
  const char* missing_block;  // the second line of the no-block message
  const char* press_any_key;
  const char* explanation[2];
  const char* prompt;
  // Heading of the character lookup, which comes up only when P is among the letters.
  const char* lookup_title;
};

const BlockAttributeDialog ADD_DIALOG{
    "Add Attributes to Marked Block",
    HelpList{193},
    "\n operations before you can add attributes!",
    "\n\n Press any key to continue.",
    {" This command allows you to add any or all of the attributes",
     "\n UB1234PF or ~ to the marked block.  F1 provides more info."},
    "\n\n Add which attributes (UB1234PF~)? ",
    "Add which character to the marked block?",
};

const BlockAttributeDialog ERASE_DIALOG{
    "Erase Attributes from Marked Block",
    HelpList{192},
    "\n operations before you can erase attributes!",
    "\n\n Press any key to continue. ",
    {" This command allows you to erase any or all of the attributes",
     "\n UB1234PF or ~ from the marked block.  F1 provides more info."},
    "\n\n Erase which attributes (UB1234PF~)? ",
    "Erase which character from marked block?",
};

// The result goes into erase_fonts; without a 'Y' the letter F erases nothing, while the other
// letters still apply.
bool confirm_font_erase(Program& p) {
  // clang-format off
  int answer = message_box(p, 'Y', MSG_CENTRED, 1, HelpList{192},
                           {"Erase ALL HP Fonts From Text?", "yYnN", "4",
                            "This command will erase all fonts in the marked",
                            "text block.  **** Use F1 for help! ****", "", "OK to erase fonts from marked block"});
  // clang-format on
  return answer == 'Y';
}

// Runs the dialog: reads the letters and the choices they need. False when
// there is no block or the user pressed Escape at the letters.
bool ask_letters(Program& p, const BlockAttributeDialog& d, bool adding, std::string& letters, AttributeChoices& c) {
  // The follow-up questions come in a fixed order whatever order was typed: for "FP" the character
  // is asked first, then the font. The letters string itself keeps the typed order, in which the
  // cells are later worked.
  Screen& s = p.screen;
  WindowRecord w;
  dialog_window_create(p, w, 8, 6, 13, 73, d.title);
  win_open(s, w);
  // Stays false on the no-block path, which skips both follow-up questions and makes the caller
  // stop.
  bool asked = false;
  if (!p.form.view.block_marked) {
    error_beep(p);
    win_puts(s, " You must first mark the dimensions of the box using block");
    win_puts(s, d.missing_block);
    win_puts(s, d.press_any_key);
    key_get(p);
  } else {
    win_puts(s, d.explanation[0]);
    win_puts(s, d.explanation[1]);
    win_puts(s, d.prompt);
    asked = line_input(p, LETTERS_WIDTH, 0, ATTRIBUTE_LETTERS, letters) != keys::ESC;
  }
  if (asked && has_attribute_letter(letters, 'P')) {
    int ch = character_lookup(p, d.lookup_title);
    // Escape in the lookup leaves the character at -1, so P does nothing but the rest of the
    // letters go ahead.
    if (ch != keys::ESC) c.character = ch;
  }
  if (asked && has_attribute_letter(letters, 'F')) {
    if (adding) {
      int font = choose_font(p);
      // Escape here keeps font 0, which the cell logic takes as no font chosen.
      if (font != keys::ESC) c.font = font;
    } else {
      c.erase_fonts = confirm_font_erase(p);
    }
  }
  dialog_window_close(p, w);
  return asked;
}

bool block_attribute_command(Program& p, const BlockAttributeDialog& d, bool adding) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  // Set after the save, so restoring the context below also ends this command's help topic.
  set_help_context(s, d.help);
  std::string letters;
  AttributeChoices choices;
  bool asked = ask_letters(p, d, adding, letters, choices);
  restore_screen_context(s, saved);
  // Confirming with no letters typed counts as no change, just like Escape.
  if (!asked || letters.empty()) return false;
  // The marks are cut to the form's current size, and the same rectangle serves both the change
  // and the recolouring.
  BlockRect block = clip_to_form(block_marks(p.form.view), p.form.settings);
  if (adding)
    add_block_attributes(p.form, block, letters, choices);
  else
    erase_block_attributes(p.form, block, letters, choices);
  editor_recolour_rect(p, block);
  return true;
}

}  // namespace

bool add_attributes(Program& p) { return block_attribute_command(p, ADD_DIALOG, true); }
bool erase_attributes(Program& p) { return block_attribute_command(p, ERASE_DIALOG, false); }

}  // namespace qlwn
