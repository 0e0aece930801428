// What each main menu command does; a code without a command beeps.
#include "install/configuration_file.h"
#include "install/install_screens.h"
#include "install/printer_install.h"
#include "manual/manual.h"
#include "print/batch/merge_print.h"
#include "print/batch/sequential_print.h"
#include "shell/form_flows.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace qlwn {

namespace {

// DocOnKVT and Support: the program when it can run, else the manual page
// about it.
void companion_or_manual(Program& p, const char* name, int code) {
  // run_companion gives false both for a program that was not started and for one that ended with
  // a non-zero status, so the manual page can also appear after the program has run.
  if (run_companion(p, name)) return;
  manual_show_pages(p, manual_main_menu_pages(code));
}

}  // namespace

// The codes are those listed in build_main_menu: the hundreds digit is the bar item and the rest
// the place in its drop-down, so 403 is the third item under Fillout, bar item 4. An item added
// there needs a case here.
void main_menu_dispatch(Program& p, int code) {
  switch (code) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
    case 109: manual_show_pages(p, manual_main_menu_pages(code)); break;
    case 110: companion_or_manual(p, "KVTINFO.EXE", code); break;
    case 111: companion_or_manual(p, "SUPPORT.EXE", code); break;

    case 201: flow_create(p); break;
    case 202:
    case 303:
    case 403:
    // The Resume items of all four drop-downs share one call, because the program holds a single
    // form in memory.
    case 503: flow_resume(p); break;
    case 301: flow_edit(p, true); break;
    case 302: flow_edit(p, false); break;
    case 401: flow_fill_out(p, true); break;
    case 402: flow_fill_out(p, false); break;
    case 501: flow_revise(p, true); break;
    case 502: flow_revise(p, false); break;

    case 601: flow_print(p, 1); break;
    case 602: flow_print(p, 2); break;
    case 603:
      merge_print(p);
      rebuild_main_menu(p);
      break;
    case 604:
      print_sequential_copies(p);
      rebuild_main_menu(p);
      break;

    case 701:
      save_configuration(p);
      rebuild_main_menu(p);
      break;
    case 702:
      install_colors(p);
      // Codes 702 to 705 run their option screen before the save, so that the save comes after the
      // user's changes; 701 is the same save and rebuild with no screen before it.
      save_configuration(p);
      rebuild_main_menu(p);
      break;
    case 703:
      install_printer_menu(p);
      save_configuration(p);
      rebuild_main_menu(p);
      break;
    case 704:
      install_sort_options(p);
      save_configuration(p);
      rebuild_main_menu(p);
      break;
    case 705:
      install_misc_options(p);
      save_configuration(p);
      rebuild_main_menu(p);
      break;
    case 706:
      load_configuration(p, true);
      rebuild_main_menu(p);
      break;

    case 801: break;  // the loop ends unless unsaved changes are kept
    // Comes back only when the database program was not started; a successful start replaces this
    // process.
    case 802: run_database_program(p); break;
    default: error_beep(p); break;
  }
}

}  // namespace qlwn
