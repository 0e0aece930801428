/*
 * Takes the program from its arguments through the main menu to its exit. The arguments come first
 * because they can name the configuration file, which is read over the defaults; the directory
 * sorting, the screen colours and the form storage then take their values from the result.
 * Messages before begin_fullscreen go to the plain console. If program_start fails, program_main
 * returns 1 without program_exit, since the full screen was not yet entered and there is no
 * background window to remove.
 */
#include "shell/startup.h"

#include "editor/editor_menu_items.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "install/configuration_file.h"
#include "macros/macro_autostart.h"
#include "manual/manual.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/config_locations.h"
#include "shell/main_menu.h"
#include "shell/main_menu_items.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Wants a slash, one character, an equals sign and a value of at least one character: "/c=a" has
// size 4 and passes, "/c=" has size 3 and does not. Which letter it is gets checked by the caller.
bool is_switch(const std::string& arg) { return arg.size() > 3 && arg[0] == '/' && arg[2] == '='; }

void report_invalid_switch(Program& p, const std::string& arg) {
  p.platform.console_write("\n\n INVALID COMMAND SWITCH: " + arg);
  p.platform.console_write("\n Valid switches are:  /c=configuration file  (ex: qlwn /c=qlwn.cnf)");
  p.platform.console_write("\n                      /m=macro file  (ex: qlwn /m=qlwn.mac)");
  p.platform.console_write("\n Press any key to continue...");
  kbd_read(p.screen);
}

void report_not_enough_memory(Program& p) {
  error_beep(p);
  p.platform.console_write("\n Not enough free system memory!  Quillon requires 640K of RAM.");
  p.platform.console_write("\n Please remove any memory resident software and try again.\n");
  error_beep(p);
  delay_ticks(p.screen, 10);
}

}  // namespace

void process_arguments(Program& p, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (!is_switch(arg)) {
      // A bad argument is reported and passed over; it does not stop the start, and later
      // arguments are still read.
      report_invalid_switch(p, arg);
      continue;
    }
    char letter = arg[1];
    std::string value = arg.substr(3);
    bool names_a_file = letter == 'c' || letter == 'C' || letter == 'm' || letter == 'M';
    if (!names_a_file) continue;
    // The name fields hold 99 characters; a longer name is refused.
    if (value.size() > MAX_FILE_NAME) {
      report_invalid_switch(p, arg);
      continue;
    }
    if (letter == 'c' || letter == 'C')
      p.config_file_name = value;
    else
      p.macro_file_name = value;
  }
  // Names no switch gave: the current directory, else the user's
  // configuration directory.
  for (std::string* name : {&p.config_file_name, &p.macro_file_name}) {
    // A name equal to either default counts as not given, so /c=QLWN.CNF is looked up just as if
    // there were no switch. The comparison is exact: /c=qlwn.cnf is kept as typed.
    if (*name != DEFAULT_CONFIG_FILE && *name != DEFAULT_MACRO_FILE) continue;
    std::string found = default_file_location(*name);
    // When the location found is too long the bare name stays, so the limit of 99 characters holds
    // here too.
    if (found.size() <= MAX_FILE_NAME) *name = found;
  }
}

bool program_start(Program& p, const std::vector<std::string>& args) {
  set_help_context(p.screen, HelpList{});
  process_arguments(p, args);
  if (p.platform.free_memory_kb() < MINIMUM_FREE_KB) {
    report_not_enough_memory(p);
    return false;
  }
  set_default_configuration(p);
  // The configuration file is read over the defaults, without a dialog.
  load_configuration_file(p, p.config_file_name);
  // Copied after the file is read, which may have changed the sorting. The directory list has its
  // own fields, so a later change to the configuration has to be copied again.
  p.directory.sort_field = p.config.sort_field;
  p.directory.sort_direction = p.config.sort_direction;

  p.platform.begin_fullscreen();
  scr_init(p.screen, p.screen.abs_writer);
  // Read before the cursor is changed below; program_exit puts it back at this place.
  p.start_cursor_row = cursor_get_row(p.screen);
  p.start_cursor_col = cursor_get_col(p.screen);
  cursor_underline(p.screen);
  cursor_hide(p.screen);

  p.screen.clear_attr = static_cast<uint8_t>(colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT));
  win_create(p.screen, p.background, 0, 0, 24, 79, FRAME_BLANK, colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_open(p.screen, p.background);
  build_main_menu(p.menus.main_menu);
  build_editor_menu(p.menus.editor_menu);
  form_names_setup(p);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  manual_load_index(p);
  // Comes last, when the menus, the empty form and the manual index are in place.
  macro_autostart(p);
  return true;
}

void program_exit(Program& p) {
  // Undoes program_start from its end: first the background window, then the cursor, and the full
  // screen last.
  win_hide(p.screen, p.background);
  win_destroy(p.screen, p.background);
  cursor_set(p.screen, p.start_cursor_row, p.start_cursor_col);
  cursor_underline(p.screen);
  cursor_show(p.screen);
  // No frame on the way out: leaving the full screen shows the terminal as
  // it was before the program started.
  p.platform.end_fullscreen();
}

int program_main(Program& p, const std::vector<std::string>& args) {
  if (!program_start(p, args)) return 1;
  run_main_menu(p);
  program_exit(p);
  return 0;
}

}  // namespace qlwn
