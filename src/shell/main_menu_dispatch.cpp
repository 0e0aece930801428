// What each main menu command does. Each area adds its calls here as it
// lands; a code whose part is not there yet beeps.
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

// The manual at the current help context.
void show_manual(Program& p) { manual_show_context(p); }

void manual_at(Program& p, const HelpList& help) {
  set_help_context(p.screen, help);
  show_manual(p);
}

// DocOnKVT and Support: the program when it can run, else the manual page
// about it.
void companion_or_manual(Program& p, const char* name, const HelpList& help) {
  if (run_companion(p, name)) return;
  manual_at(p, help);
}

}  // namespace

void main_menu_dispatch(Program& p, int code) {
  switch (code) {
    case 101: manual_at(p, HelpList{20050, 20051}); break;
    case 102: manual_at(p, HelpList{20100, 20101, 20102}); break;
    case 103: manual_at(p, HelpList{20200, 20201, 20202}); break;
    case 104: manual_at(p, HelpList{20300, 20301, 20302, 20303}); break;
    case 105:
      manual_at(p, HelpList{20400, 20401, 20402, 20403, 20404, 20405, 20406, 20407, 20408, 20409});
      break;
    case 106: manual_at(p, HelpList{20500}); break;
    case 107: manual_at(p, HelpList{20600, 20601}); break;
    case 108: manual_at(p, HelpList{20700, 20701, 20702}); break;
    case 109: manual_at(p, HelpList{20800, 20801, 20802, 20803, 20804, 20805}); break;
    case 110: companion_or_manual(p, "KVTINFO.EXE", HelpList{20900}); break;
    case 111: companion_or_manual(p, "SUPPORT.EXE", HelpList{20950}); break;

    case 201: flow_create(p); break;
    case 202:
    case 303:
    case 403:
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
    case 802: run_database_program(p); break;
    default: error_beep(p); break;
  }
}

}  // namespace qlwn
