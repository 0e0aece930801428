/*
 * Asks for date or time, then for a format, and writes the resulting text straight into the cells
 * at the cursor. The form's auto fields are neither used nor changed, though the chosen format
 * becomes the editor's default.
 */
#include "editor/auto_fields/feed_date_time.h"

#include "editor/auto_fields/auto_field_placement.h"
#include "editor/auto_fields/auto_field_screen.h"
#include "editor/auto_fields/date_time_choosers.h"
#include "editor/cursor_movement.h"
#include "forms/date_time_formats.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

bool feed_date_time(Program& p) {
  int choice = message_box(p, 'O', MSG_CENTRED, 1, HelpList{114},
                           {"Feed Date or Time", "DT", "5", "", "         D  Date feed", "         T  Time feed", "",
                            "Press your selection (D or T)? "});
  std::string text;
  if (choice == 'D') {
    int format = choose_date_format(p, false);
    if (format >= 0) text = format_date(p, format);
  } else if (choice == 'T') {
    int format = choose_time_format(p, false);
    if (format >= 0) text = format_time(p, format);
  }
  // Covers Escape in either box: no text was made, so nothing is written.
  if (text.empty()) return false;
  int line = current_line(p), column = current_column(p);
  // No fit is required here, unlike for an auto field; characters beyond the form's last column
  // are dropped.
  write_field_text(p.form, line, column, text);
  recolour_field_cells(p, line, column, static_cast<int>(text.size()));
  return true;
}

}  // namespace qlwn
