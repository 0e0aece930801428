/*
 * Saves by form kind; s refers to the live settings, so form_write gets the file name as it stands
 * after the dialog.
 */
#include "forms/form_save.h"

#include "forms/form_dialogs.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "math/formula_management.h"
#include "shell/program.h"

namespace qlwn {

bool save_form_in_memory(Program& p) {
  FormSettings& s = p.form.settings;
  // Cleared first, since a flag left set by an earlier dialog would look like an abandoned save.
  p.abandon = false;
  if (s.type == FORM_COMPLETED)
    dialog_save_completed(p);
  else
    dialog_save_master(p);
  if (p.abandon) return false;
  math_auto_recalc(p);
  return form_write(p, s.file_name) == 0;
}

}  // namespace qlwn
