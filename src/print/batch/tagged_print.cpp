#include "print/batch/tagged_print.h"

#include "directory/directory.h"
#include "forms/encryption.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_reports.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "print/print_run.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

bool confirm_tagged_print(Program& p, int tagged) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{352});
  WindowRecord w;
  dialog_window_create(p, w, 9, 12, 13, 67, "Print Multiple Forms");
  win_open(s, w);
  win_printf(s, " You have tagged %d form(s).", tagged);
  win_puts(s, "\n Print defaults stored in the forms will be used!");
  win_puts(s, "\n OK to print all of them (Y/N)? ");
  int key = key_get_upper(p);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  return key == 'Y';
}

// Reads and prints one tagged entry into the batch's job. Returns false when
// the batch is to end.
bool print_tagged_entry(Program& p, PrintJob& job, int index) {
  directory_choose(p, index);
  const std::string path = p.form.settings.file_name;
  if (!regular_file_exists(path)) {
    report_name_not_found(p, path);
    return true;
  }
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = p.directory.completed ? FORM_COMPLETED : FORM_MASTER;
  p.form.settings.file_name = path;
  // Reading the form sets the print options from those stored in it.
  if (form_read(p, path) != FORM_READ_OK) return true;
  if (p.form.settings.encrypted && toggle_encryption(p) != 1) return false;
  if (!check_printer_ready(p)) return false;
  return !print_form_in_job(p, job);
}

}  // namespace

int count_tagged_forms(const Program& p) {
  int tagged = 0;
  for (const DirEntry& e : p.directory.entries)
    if (e.tagged) ++tagged;
  return tagged;
}

void print_tagged_forms(Program& p) {
  const int tagged = count_tagged_forms(p);
  if (!confirm_tagged_print(p, tagged)) return;

  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord status;
  dialog_window_create(p, status, 0, 24, 3, 55, "Print Status");
  win_open(s, status);
  int number = 0;
  // All tagged forms are one print job (one PDF for the PDF printer type).
  PrintJob job = open_print_job(p);
  // The list is walked by index: the dialogs of a print do not change it.
  for (size_t i = 0; i < p.directory.entries.size(); ++i) {
    if (!p.directory.entries[i].tagged) continue;
    ++number;
    win_select(s, &status);
    win_clear(s);
    win_printf(s, "\n Printing form %d of %d", number, tagged);
    if (!print_tagged_entry(p, job, static_cast<int>(i))) break;
  }
  close_print_job(p, job);
  dialog_window_close(p, status);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
