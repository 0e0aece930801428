#include "editor/save_leave.h"

#include "editor/editor_screen.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_dialogs.h"
#include "math/formula_management.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

bool editor_save_form(Program& p) {
  bool written = false;
  FormSettings& s = p.form.settings;
  p.abandon = false;
  if (s.type == FORM_COMPLETED)
    dialog_save_completed(p);
  else
    dialog_save_master(p);
  if (!p.abandon) {
    math_auto_recalc(p);
    written = form_write(p, s.file_name) == 0;
  }
  editor_draw_title(p);
  editor_force_redraw(p);
  return written;
}

bool save_form_option(Program& p, bool leaving) {
  int choice = message_box(p, 'O', MSG_CENTRED, 1, HelpList{215, 216},
                           {"Save Form Option", "YNR", "7", "Do you want to save this form now?", "",
                            "Y  Yes, save the form immediately!", "N  No, I don't want to save the form.",
                            "R  Resume editing, don't do anything.", "", "What is your choice (Y/N/R)? "});
  if (choice == 'Y') {
    bool written = editor_save_form(p);
    return leaving && written;
  }
  return choice == 'N' && leaving;
}

}  // namespace qlwn
