#include "shell/form_flows.h"

#include "directory/directory.h"
#include "editor/editor.h"
#include "editor/resize_form.h"
#include "forms/encryption.h"
#include "forms/fill_out.h"
#include "forms/form_changed.h"
#include "forms/form_dialogs.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "forms/form_reports.h"
#include "print/batch/tagged_print.h"
#include "print/print_setup.h"
#include "screen/menus/menu_table.h"
#include "shell/main_menu_items.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The start of every flow that opens a form: the kind it will be, the menu
// without "Resume" items, and a clear abandon flag.
void begin_flow(Program& p, int16_t kind) {
  p.form.settings.type = kind;
  rebuild_main_menu(p);
  p.abandon = false;
}

}  // namespace

bool pick_form(Program& p, int16_t kind, bool read_info_always) {
  begin_flow(p, kind);
  if (kind == FORM_MASTER)
    prompt_master_directory(p);
  else
    prompt_completed_directory(p);
  if (p.abandon) return false;
  build_search_pattern(p, kind);
  int found = directory_scan(p, p.form.names.search_pattern);
  if (p.abandon) return false;
  if (found > 0 || read_info_always) directory_read_info(p);
  if (found == 0) {
    report_no_forms(p);
    return false;
  }
  return directory_browse(p) >= 0 && !p.abandon;
}

void rebuild_main_menu(Program& p) { build_main_menu(p.menus.main_menu); }

void flow_create(Program& p) {
  p.form.settings.loaded_name.clear();
  begin_flow(p, FORM_MASTER);
  dialog_create_master(p);
  if (!p.abandon) {
    form_reset(p.form, p.print_options);
    resize_form(p);
  }
  if (p.abandon) return;
  form_clear_storage(p.form, p.config.colors);
  form_mark_saved(p.form);  // a new blank form has nothing to lose
  editor_run(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_CREATE);
}

void flow_resume(Program& p) { editor_run(p); }

void flow_edit(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_MASTER, false)) return;
  } else {
    begin_flow(p, FORM_MASTER);
    dialog_open_master(p);
  }
  open_and_edit(p);
}

void flow_fill_out(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_MASTER, false)) return;
  } else {
    begin_flow(p, FORM_COMPLETED);
    dialog_open_master(p);
  }
  open_and_fill_out(p);
}

void flow_revise(Program& p, bool select) {
  if (select) {
    if (!pick_form(p, FORM_COMPLETED, false)) return;
  } else {
    begin_flow(p, FORM_COMPLETED);
    dialog_open_completed(p);
  }
  open_and_revise(p);
}

void flow_print(Program& p, int kind) {
  if (!pick_form(p, kind == 2 ? FORM_COMPLETED : FORM_MASTER, true)) return;
  // Forms tagged in the list are printed as a batch; else the chosen one.
  if (count_tagged_forms(p) != 0)
    print_tagged_forms(p);
  else
    print_named_form(p, p.form.settings.file_name);
}

void open_and_edit(Program& p) {
  if (p.abandon || open_named_form(p) < 0) return;
  editor_run(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_EDIT);
}

void open_and_fill_out(Program& p) {
  if (p.abandon) return;
  // A master that could not be read is not filled out: its auto number
  // would be advanced for a form that is not there.
  if (open_named_form(p) != FORM_READ_OK) return;
  if (p.form.settings.encrypted && toggle_encryption(p) != 1) return;
  form_fill_out(p);
  p.form.settings.type = FORM_COMPLETED;
  editor_run(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_FILLOUT);
}

void open_and_revise(Program& p) {
  if (p.abandon || open_named_form(p) < 0) return;
  editor_run(p);
  show_resume_item(p.menus.main_menu, MAIN_BAR_REVISE);
  // The editor can turn a completed form into a master; then the resume
  // item offered is Edit's.
  if (p.form.settings.type == FORM_MASTER) {
    rebuild_main_menu(p);
    show_resume_item(p.menus.main_menu, MAIN_BAR_EDIT);
  }
}

}  // namespace qlwn
