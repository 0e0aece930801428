#include "shell/form_flows.h"

#include "directory/directory.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_reports.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/menus/menu_table.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// A step whose part of the program has not been written yet: it beeps and
// abandons the flow, which then goes back to the menu as after Esc. The
// comment at each call names the step that belongs there.
void step_missing(Program& p) {
  error_beep(p);
  p.abandon = true;
}

// The editor on the form in memory.
void run_editor(Program& p) {
  error_beep(p);  // editor_run(p) (editor core)
}

// The existence check before a named form is read. True when it exists.
bool named_form_exists(Program& p) {
  const std::string& name = p.form.settings.file_name;
  if (file_exists(name)) return true;
  report_name_not_found(p, name);
  return false;
}

// Asks for the directory of the kind, scans it and runs the browser.
// True when a form was chosen (its path is then in file_name) and nothing
// was abandoned. `read_info_always` reads the headers even of an empty scan
// (the print commands).
bool pick_form(Program& p, int16_t kind, bool read_info_always) {
  p.form.settings.type = kind;
  rebuild_main_menu(p);
  p.abandon = false;
  // prompt_master_directory(p) for kind 1, prompt_completed_directory(p)
  // for kind 2 (form naming dialogs).
  step_missing(p);
  if (p.abandon) return false;
  step_missing(p);  // build_search_pattern(p, kind) (form naming dialogs)
  if (p.abandon) return false;
  int found = directory_scan(p, p.form.names.search_pattern);
  if (p.abandon) return false;
  if (found > 0 || read_info_always) directory_read_info(p);
  if (found == 0) {
    report_no_forms(p);
    return false;
  }
  return directory_browse(p) >= 0 && !p.abandon;
}

}  // namespace

void rebuild_main_menu(Program& p) { build_main_menu(p.menus.main_menu); }

void flow_create(Program& p) {
  p.form.settings.loaded_name.clear();
  p.form.settings.type = FORM_MASTER;
  rebuild_main_menu(p);
  p.abandon = false;
  step_missing(p);  // dialog_create_master(p) (form naming dialogs)
  if (!p.abandon) {
    form_reset(p);
    step_missing(p);  // resize_form(p) (editor commands): gives the new form its size
  }
  if (p.abandon) return;
  form_clear_storage(p);
  run_editor(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_CREATE);
}

void flow_resume(Program& p) { run_editor(p); }

void flow_edit(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_MASTER, false)) return;
  } else {
    p.form.settings.type = FORM_MASTER;
    rebuild_main_menu(p);
    p.abandon = false;
    step_missing(p);  // dialog_open_master(p) (form naming dialogs)
  }
  open_and_edit(p);
}

void flow_fill_out(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_MASTER, false)) return;
  } else {
    p.form.settings.type = FORM_COMPLETED;
    rebuild_main_menu(p);
    p.abandon = false;
    step_missing(p);  // dialog_open_master(p) (form naming dialogs)
  }
  open_and_fill_out(p);
}

void flow_revise(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_COMPLETED, false)) return;
  } else {
    p.form.settings.type = FORM_COMPLETED;
    rebuild_main_menu(p);
    p.abandon = false;
    step_missing(p);  // dialog_open_completed(p) (form naming dialogs)
  }
  open_and_revise(p);
}

void flow_print(Program& p, int kind) {
  if (!pick_form(p, kind == 2 ? FORM_COMPLETED : FORM_MASTER, true)) return;
  // if (count_tagged_forms(p) != 0) print_tagged_forms(p) (batch printing);
  // otherwise print_named_form(p) (print setup and run), which reads and
  // prints the chosen form.
  step_missing(p);
}

void open_and_edit(Program& p) {
  if (p.abandon || !named_form_exists(p)) return;
  form_clear_storage(p);
  form_read(p, p.form.settings.file_name);
  run_editor(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_EDIT);
}

void open_and_fill_out(Program& p) {
  if (p.abandon || !named_form_exists(p)) return;
  form_clear_storage(p);
  form_read(p, p.form.settings.file_name);
  if (p.form.settings.encrypted) {
    // toggle_encryption(p) (form encryption) asks for the key; back to the
    // menu unless it returns 1.
    step_missing(p);
    return;
  }
  // form_fill_out(p) (fill-out) turns the master into a completed form;
  // then type := 2, the editor, and Fillout's "ResumeEdit".
  step_missing(p);
  if (p.abandon) return;
  p.form.settings.type = FORM_COMPLETED;
  run_editor(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_FILLOUT);
}

void open_and_revise(Program& p) {
  if (p.abandon || !named_form_exists(p)) return;
  form_clear_storage(p);
  form_read(p, p.form.settings.file_name);
  run_editor(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_REVISE);
  // The editor can turn a completed form into a master; then the resume
  // item offered is Edit's.
  if (p.form.settings.type == FORM_MASTER) {
    rebuild_main_menu(p);
    show_resume_item(p.menus.main_menu, MAIN_BAR_EDIT);
  }
}

}  // namespace qlwn
