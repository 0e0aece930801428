/*
 * Turns a Manual menu choice into a list of help locations and shows them through the ordinary
 * help viewer. The viewer takes its pages from the screen's help context, so the list is placed
 * there for the call and the former one is put back afterwards.
 */
#include "manual/manual.h"
#include "shell/program.h"

namespace qlwn {

HelpList manual_main_menu_pages(int code) {
  switch (code) {
    case 101: return HelpList{20050, 20051};
    case 102: return HelpList{20100, 20101, 20102};
    case 103: return HelpList{20200, 20201, 20202};
    case 104: return HelpList{20300, 20301, 20302, 20303};
    case 105: return HelpList{20400, 20401, 20402, 20403, 20404, 20405, 20406, 20407, 20408, 20409};
    case 106: return HelpList{20500};
    case 107: return HelpList{20600, 20601};
    case 108: return HelpList{20700, 20701, 20702};
    case 109: return HelpList{20800, 20801, 20802, 20803, 20804, 20805};
    case 110: return HelpList{20900};  // when the catalogue viewer cannot run
    case 111: return HelpList{20950};  // when the support program cannot run
    default: return HelpList{};
  }
}

// Codes 101 to 107 also occur in the main menu with other pages, so the caller must choose the
// function that belongs to its menu.
HelpList manual_editor_menu_pages(int code) {
  switch (code) {
    case 101: return HelpList{21100};
    case 102: return HelpList{21200};
    case 103: return HelpList{21300, 21301};
    case 104: return HelpList{21400};
    case 105:
      return HelpList{21500, 21501, 21502, 21503, 21504, 21505, 21506, 21507, 21508,
                      21509, 21510, 21511, 21512, 21513, 21514, 21515, 21516};
    case 106: return HelpList{21600};
    case 107: return HelpList{21700};
    default: return HelpList{};
  }
}

void manual_show_pages(Program& p, const HelpList& pages) {
  ScreenContext saved = p.screen.context;
  set_help_context(p.screen, pages);
  manual_show_context(p);
  // Only the help list is restored; the rest of the context stays as it is after the viewer.
  p.screen.context.help_count = saved.help_count;
  p.screen.context.help_locations = saved.help_locations;
}

}  // namespace qlwn
