/*
 * Decides whether the program may end, asking only about unsaved changes; after Y, the result of
 * the save is the answer.
 */
#include "shell/quit_question.h"

#include "editor/save_leave.h"
#include "forms/form_changed.h"
#include "forms/form_save.h"
#include "shell/program.h"

namespace qlwn {

bool may_leave_with_form(Program& p) {
  if (!form_changed(p.form)) return true;
  switch (ask_save_form_option(p)) {
    case 'Y': return save_form_in_memory(p);
    case 'N': return true;
    default: return false;
  }
}

}  // namespace qlwn
