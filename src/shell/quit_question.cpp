#include "shell/quit_question.h"

#include "editor/save_leave.h"
#include "forms/form_changed.h"
#include "shell/program.h"

namespace qlwn {

bool may_leave_with_form(Program& p) {
  if (!form_changed(p.form)) return true;
  switch (ask_save_form_option(p)) {
    case 'Y': return save_form_with_dialog(p);
    case 'N': return true;
    default: return false;
  }
}

}  // namespace qlwn
