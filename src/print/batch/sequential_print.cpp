#include "print/batch/sequential_print.h"

#include <cstdlib>

#include "forms/encryption.h"
#include "forms/fill_out.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_reports.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "print/print_run.h"
#include "print/print_setup.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/message_box.h"
#include "shell/form_flows.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The number of copies asked for; -1 on Escape.
int ask_copy_count(Program& p) {
  std::string answer = "1";
  // clang-format off
  int rc = message_box(p, 'S', MSG_CENTRED, 1, 3, answer, HelpList{365},
                       {"IncPrint Startup", "0123456789", "12", "To print sequentially numbered forms you must:", "",
                        "  1. Select the number of sequentially numbered forms to be printed.",
                        "  2. Select the master to print.",
                        "     (The master form MUST contain an auto number field!)",
                        "  3. Select the print options for all copies.", "",
                        "  Note: The master form containing the auto numbering field will be",
                        "        updated with a new number each time you print a new copy.",
                        "        That is why you see the form being read and updated.", "",
                        " How many sequentially numbered copies (1-999)? "});
  // clang-format on
  if (rc == keys::ESC) return -1;
  trim_blanks(answer);
  return std::atoi(answer.c_str());
}

// Clears the form storage and reads the master. False when it is missing or
// cannot be read (both reported).
bool read_master(Program& p, const std::string& path) {
  if (!regular_file_exists(path)) {
    report_name_not_found(p, path);
    return false;
  }
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = FORM_MASTER;
  p.form.settings.file_name = path;
  return form_read(p, path) == FORM_READ_OK;
}

void report_copies_stopped(Program& p, int copy, int copies) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{365},
              {"Numbered Copies Stopped", "", "3",
               "The auto number could not be advanced, so copy " + std::to_string(copy) + " was not printed.",
               std::to_string(copy - 1) + " of " + std::to_string(copies) + " numbered copies were printed.",
               "Please check the master form and its directory."});
}

}  // namespace

void print_sequential_copies(Program& p) {
  p.abandon = false;
  const int copies = ask_copy_count(p);
  if (copies <= 0) return;
  if (!pick_form(p, FORM_MASTER, false)) return;
  const std::string master = p.form.settings.file_name;

  // The master is read first so that the Print Setup menu shows its size
  // and starts from its stored options.
  if (!read_master(p, master)) return;
  if (!print_setup_menu(p)) return;
  const PrintOptions chosen = p.print_options;

  // All copies are one print job (one PDF for the PDF printer type).
  PrintJob job = open_print_job(p);
  for (int copy = 1; copy <= copies; ++copy) {
    if (!read_master(p, master)) break;
    p.print_options = chosen;
    // Decrypted before the fill-out, which protects every non-blank cell:
    // scrambled cells protected first could no longer be decrypted.
    if (p.form.settings.encrypted && toggle_encryption(p) != 1) break;
    if (!form_fill_out(p)) {
      report_copies_stopped(p, copy, copies);
      break;
    }
    if (!check_printer_ready(p)) break;
    if (print_form_in_job(p, job)) break;
  }
  close_print_job(p, job);
}

}  // namespace qlwn
