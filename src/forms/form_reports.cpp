/*
 * Beeps, then shows a message box naming what was missing. report_no_forms prints the stored
 * search pattern, so build_search_pattern must have run for the kind being looked for;
 * report_name_not_found prints the path it is given.
 */
#include "forms/form_reports.h"

#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

void report_no_forms(Program& p) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{212},
              {"No Forms", "", "3", "Couldn't find any forms in:", p.form.names.search_pattern,
               "Please check the above directory name and try again if it is in error."});
}

void report_name_not_found(Program& p, const std::string& path) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{213},
              {"Error With Form Name", "", "3", "Couldn't find:", path,
               "Please check the above form name and try again if it is in error."});
}

}  // namespace qlwn
