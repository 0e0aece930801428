#include "editor/editor_menu.h"

#include "editor/editor.h"
#include "platform/key_codes.h"
#include "shell/program.h"
#include "screen/menus/menu_run.h"
#include "manual/manual.h"

namespace qlwn {

namespace {

using namespace keys;

// Keys of the items of drop-downs 2 to 8, item n at index n - 1.
constexpr int BLOCK_KEYS[] = {alt('S'), alt('E'), alt('M'), alt('C'), alt('D'),
                              alt('H'), alt('V'), ctrl('A'), ctrl('B'), ctrl('E')};
constexpr int FILE_KEYS[] = {ctrl('S'), ctrl('W'), ctrl('R')};
constexpr int TEXT_KEYS[] = {F2, F3, F4, F9, alt('N'), alt('W'), ctrl('Y'), CTRL_ENTER, alt('F'), alt('R'), alt('T')};
constexpr int CHAR_KEYS[] = {alt('B'), alt('U'), alt('O')};
constexpr int GRAPHICS_KEYS[] = {F5, F6, F7, F8, alt('G'), alt('P'), ctrl('L'), alt('K'), alt('L'), alt('Y')};
constexpr int OTHER_KEYS[] = {ctrl('P'), alt('I'), ctrl('Z'), ctrl('F'), ctrl('N'),
                              ctrl('D'), ctrl('T'), ctrl('U'), ctrl('V'), ALT_MINUS};
constexpr int EXIT_KEYS[] = {alt('X'), ESC, F10};

struct DropDown {
  const int* keys;
  int count;
};

template <size_t N>
constexpr DropDown drop(const int (&k)[N]) {
  return DropDown{k, static_cast<int>(N)};
}

constexpr DropDown DROP_DOWNS[] = {drop(BLOCK_KEYS),    drop(FILE_KEYS),  drop(TEXT_KEYS), drop(CHAR_KEYS),
                                   drop(GRAPHICS_KEYS), drop(OTHER_KEYS), drop(EXIT_KEYS)};

// Help locations of the Manual items 101 to 107.
HelpList manual_help(int item) {
  switch (item) {
    case 1: return HelpList{21100};
    case 2: return HelpList{21200};
    case 3: return HelpList{21300, 21301};
    case 4: return HelpList{21400};
    case 5:
      return HelpList{21500, 21501, 21502, 21503, 21504, 21505, 21506, 21507, 21508,
                      21509, 21510, 21511, 21512, 21513, 21514, 21515, 21516};
    case 6: return HelpList{21600};
    default: return HelpList{21700};
  }
}

}  // namespace

int editor_menu_key(int code) {
  int bar = code / 100;
  int item = code % 100;
  if (bar == 1 && item >= 1 && item <= 7) return 0;
  if (bar < 2 || bar > 8 || item < 1) return F10;
  const DropDown& d = DROP_DOWNS[bar - 2];
  return item <= d.count ? d.keys[item - 1] : F10;
}

int editor_menu(Program& p, int start_code) {
  int code = menu_run(p, start_code, p.menus.editor_menu);
  if (code >= 100) p.editor.last_menu_code = code;
  int key = editor_menu_key(code);
  if (key == 0) {
    ScreenContext saved;
    save_screen_context(p.screen, saved);
    set_help_context(p.screen, manual_help(code % 100));
    manual_show_context(p);
    restore_screen_context(p.screen, saved);
    return F10;
  }
  return key;
}

}  // namespace qlwn
