/*
 * Asks whether to save the form and turns the answer into whether the editor is left. The title
 * and screen are redrawn after a save attempt, written or not.
 */
#include "editor/save_leave.h"

#include "editor/editor_screen.h"
#include "forms/form_save.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

bool editor_save_form(Program& p) {
  bool written = save_form_in_memory(p);
  editor_draw_title(p);
  editor_force_redraw(p);
  return written;
}

int ask_save_form_option(Program& p) {
  return message_box(p, 'O', MSG_CENTRED, 1, HelpList{215, 216},
                     {"Save Form Option", "YNR", "7", "Do you want to save this form now?", "",
                      "Y  Yes, save the form immediately!", "N  No, I don't want to save the form.",
                      "R  Resume editing, don't do anything.", "", "What is your choice (Y/N/R)? "});
}

bool save_form_option(Program& p, bool leaving) {
  int choice = ask_save_form_option(p);
  if (choice == 'Y') {
    bool written = editor_save_form(p);
    // A failed or abandoned save keeps the user in the editor, even on Alt+X.
    return leaving && written;
  }
  // R and Esc resume editing in both cases.
  return choice == 'N' && leaving;
}

}  // namespace qlwn
