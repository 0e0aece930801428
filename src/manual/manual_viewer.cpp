#include <algorithm>
#include <vector>

#include "macros/key_reader.h"
#include "manual/manual.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr uint8_t TEXT_SWITCH = 30;  // main text colour <-> secondary text colour
constexpr uint8_t BACK_SWITCH = 31;  // alternate background <-> secondary background
constexpr int STATUS_ROW = 22;
constexpr int STATUS_COL = 2;

// The page text from `offset` up to "#", the end of the file or the page
// limit. False when the file cannot be read as a regular file.
bool read_page(const std::string& path, uint32_t offset, std::vector<char>& out) {
  auto bytes = read_file_range(path, offset, MANUAL_PAGE_LIMIT);
  if (!bytes) return false;
  out.assign(bytes->begin(), std::find(bytes->begin(), bytes->end(), '#'));
  return true;
}

void write_text(WindowRecord& w, const char* text) { win_buf_printf(w, "%s", text); }

void show_status(Program& p, WindowRecord& w, const char* fmt, int location, int page, int count) {
  win_goto(p.screen, STATUS_ROW, STATUS_COL, &w);
  win_buf_printf(w, fmt, static_cast<int>(p.platform.free_memory_kb()), location, page, count);
}

// Shows the window the first time, afterwards redraws its interior.
void present(Program& p, WindowRecord& w) {
  if (w.state == WIN_OPEN)
    win_refresh(p.screen);
  else
    win_open(p.screen, w);
}

// The "Installed path:" line: where the index was read, or, when none was
// found, every directory looked in, one a line, each cut to the window.
void write_searched_paths(WindowRecord& w, const ManualState& m) {
  const std::string label = "   Installed path: ";
  const size_t room = static_cast<size_t>(w.cols()) - label.size() - 1;
  bool found = manual_index_loaded(m);
  std::vector<std::string> paths = found ? std::vector<std::string>{m.directory} : m.searched;
  if (paths.empty()) paths.push_back(m.directory);
  win_buf_puts(w, "\n");
  for (size_t i = 0; i < paths.size(); ++i) {
    std::string shown = paths[i].empty() ? "(the current directory)" : paths[i];
    win_buf_puts(w, "\n" + (i == 0 ? label : std::string(label.size(), ' ')) + tail_fit(shown, room));
  }
}

}  // namespace

void manual_show_page(Program& p, WindowRecord& w, uint16_t location) {
  const ManualState& m = p.manual;
  long offset = manual_find(m, location);
  if (offset < 0) {
    write_text(w, "\n\n\n\n   No help available for this help/manual location.");
    win_buf_printf(w, "\n   Please ensure %s and %s are in default directory.", MANUAL_TEXT_FILE, MANUAL_INDEX_FILE);
    write_searched_paths(w, m);
    return;
  }
  std::vector<char> page;
  if (!read_page(manual_file(m.directory, MANUAL_TEXT_FILE), static_cast<uint32_t>(offset), page)) {
    win_buf_printf(w, "\n\n\n\n   Error opening %s!  Both %s AND %s must", MANUAL_TEXT_FILE, MANUAL_TEXT_FILE,
                   MANUAL_INDEX_FILE);
    write_text(w, "\n   be available in the installed path before it can be accessed!");
    write_searched_paths(w, m);
    return;
  }
  bool second_text = false, second_back = false;
  auto attr = [&] {
    return colour_attr(p, second_back ? COLOR_SECOND_BG : COLOR_ALT_BG,
                       second_text ? COLOR_SECOND_TEXT : COLOR_MAIN_TEXT);
  };
  for (char c : page) {
    auto ch = static_cast<uint8_t>(c);
    if (ch == TEXT_SWITCH)
      second_text = !second_text;
    else if (ch == BACK_SWITCH)
      second_back = !second_back;
    else if (ch == 13)
      continue;
    else if (ch == 10)
      win_buf_putc(w, attr(), ch);
    else
      win_buf_put_glyph(w, attr(), ch);  // never a control code, whatever the file holds
  }
}

void manual_show_context(Program& p) {
  Screen& s = p.screen;
  // While the viewer runs, F1 is an ordinary key (it turns the page).
  bool was_busy = p.macros.help_busy;
  p.macros.help_busy = true;
  ScreenContext saved;
  save_screen_context(s, saved);
  cursor_hide(s);

  const int page_attr = colour_attr(p, COLOR_ALT_BG, COLOR_MAIN_TEXT);
  WindowRecord w;
  win_create(s, w, 0, 0, 24, 79, FRAME_DOUBLE, colour_attr(p, COLOR_ALT_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_ALT_BG, COLOR_SECOND_TEXT), OPEN_EXPLODE);
  win_set_title(s, w, framed_title("Help/Manual -- Use Home, End, PgUp, and PgDn to move around"), 2);

  // The context may change while the viewer runs (a macro or the shell), so
  // the pages to show are taken now.
  const int count = std::min(saved.help_count, HELP_CONTEXT_SIZE);
  const std::array<uint16_t, HELP_CONTEXT_SIZE> locations = saved.help_locations;

  if (count <= 0) {
    write_text(w, "\n\n\n\n     Sorry no help/manual has been defined for this location.");
    write_text(w, "\n     Please make note of what needs to be provided here and notify us.");
    show_status(p, w, "Free system memory %dk.  Location %d page %d of %d.  Press any key.", locations[0], 1, 1);
    present(p, w);
    key_get(p);
  } else {
    int n = 0;
    while (n < count) {
      win_goto(s, 0, 0, &w);
      manual_show_page(p, w, locations[n]);
      show_status(p, w, "Free system memory %dK.  Location %d page %d of %d.  Press any key.", locations[n], n + 1,
                  count);
      present(p, w);
      int key = key_get(p);
      if (key == keys::ESC) break;
      switch (key) {
        case keys::HOME: n = 0; break;
        case keys::END: n = count - 1; break;
        case keys::PGUP: n = n > 0 ? n - 1 : 0; break;
        case keys::PGDN: n = n < count - 1 ? n + 1 : n; break;
        default: ++n; break;
      }
      if (n < count)
        for (int i = 0; i < 24; ++i) win_buf_putc(w, page_attr, '\n');
    }
  }

  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  p.macros.help_busy = was_busy;
}

}  // namespace qlwn
