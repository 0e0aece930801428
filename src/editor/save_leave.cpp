#include "editor/save_leave.h"

#include "editor/editor_screen.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_dialogs.h"
#include "math/formula_management.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

bool save_form_with_dialog(Program& p) {
  FormSettings& s = p.form.settings;
  p.abandon = false;
  if (s.type == FORM_COMPLETED)
    dialog_save_completed(p);
  else
    dialog_save_master(p);
  if (p.abandon) return false;
  math_auto_recalc(p);
  return form_write(p, s.file_name) == 0;
}

bool editor_save_form(Program& p) {
  bool written = save_form_with_dialog(p);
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
    return leaving && written;
  }
  return choice == 'N' && leaving;
}

}  // namespace qlwn
