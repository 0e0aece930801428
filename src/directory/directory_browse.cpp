/*
 * Shows the scanned forms as a scrolling list between a title window and a help window, and acts
 * on keys until the user chooses a form or gives up. The loop in directory_browse moves a Browser,
 * which holds the scroll position and the highlight, while the entries, their tags and the abandon
 * flag live in the Program and outlast the call. The table must be filled and not empty
 * beforehand, because the loop takes a reference to the highlighted entry after each key.
 */
#include <unistd.h>

#include <algorithm>

#include "directory/directory.h"
#include "directory/form_view.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "print/print_setup.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int LIST_TOP = 4;   // the list window's top frame row
constexpr int HELP_TOP = 20;  // the help window's top frame row
constexpr uint8_t BAR = 22;   // the horizontal bar under the column heads
constexpr uint8_t MARK_RIGHT = 16;
constexpr uint8_t MARK_LEFT = 17;

// Names longer than the column are shown cut, with a mark at the end.
std::string shown_name(const std::string& name) {
  if (name.size() <= 12) return name;
  // Eleven characters and the mark fill the 12-column name field exactly, so a 15-character name
  // does not push the later columns aside.
  return name.substr(0, 11) + '\xAF';
}

std::string directory_title(Program& p) {
  DirectoryState& d = p.directory;
  std::string dir = d.directory;
  // An empty directory means the current one; if getcwd fails, "." is still something to show.
  if (dir.empty()) {
    char cwd[4096];
    dir = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  }
  int count = static_cast<int>(d.entries.size());
  std::string tail = d.truncated ? ", list cut" : "";
  // The title fits the 80-column frame with its pointer characters: a
  // longer directory shows its end behind a cut mark.
  constexpr size_t TITLE_ROOM = SCREEN_COLS - 8;
  std::string full = "Directory of " + dir + " with " + std::to_string(count) + " form(s)" + tail;
  if (dir.size() <= 49 && full.size() <= TITLE_ROOM) return full;
  std::string counted = "  " + std::to_string(count) + " form(s)" + tail;
  // The count is kept whole and the directory gets what is left: of 72 columns, "  5 form(s)"
  // takes 11, which leaves 61.
  return tail_fit(dir, TITLE_ROOM - counted.size()) + counted;
}

// top is the entry shown in the first list row and row is the highlighted row, so the highlighted
// entry is top + row. Each movement must keep that sum inside the table.
struct Browser {
  Program& p;
  WindowRecord& list;
  int top = 0;
  int row = 0;

  int count() const { return static_cast<int>(p.directory.entries.size()); }
  int current() const { return top + row; }

  void draw_row(int r) {
    win_select(p.screen, &list);  // views and reads in between leave no current window
    int index = top + r;
    win_goto(p.screen, r, 0, &list);
    // Rows past the last entry are overwritten with spaces, or a short last page would still show
    // the page before it.
    if (index >= count()) {
      win_puts_attr(p.screen, list.text_attr, std::string(list.cols() - 1, ' '));
      return;
    }
    const DirEntry& e = p.directory.entries[index];
    std::string text = directory_row_text(e);
    bool highlighted = r == row;
    std::string tag = e.tagged ? "T" : " ";
    if (highlighted) {
      // directory_row_text ends its text with a space; the mark replaces it, so a highlighted row
      // is as wide as a plain one.
      text.back() = static_cast<char>(MARK_LEFT);
      tag += static_cast<char>(MARK_RIGHT);
    } else {
      tag += ' ';
    }
    int attr = highlighted ? colour_attr(p, COLOR_SECOND_BG, COLOR_MAIN_TEXT) : list.text_attr;
    std::string line = tag + text;
    line.resize(list.cols(), ' ');
    line.pop_back();  // the last column stays free so the row never wraps
    win_puts_attr(p.screen, attr, line);
  }

  void draw_all() {
    for (int r = 0; r < DIRECTORY_LIST_ROWS; ++r) draw_row(r);
  }

  // Scrolls from row 13 on while entries remain below the window, so the next entry stays in view;
  // near the end of the table the highlight itself moves down. Does nothing on the last entry.
  void move_down() {
    if (current() + 1 >= count()) return;
    if (row >= 13 && top + DIRECTORY_LIST_ROWS < count())
      ++top;
    else
      ++row;
  }

  // Holds the highlight on row 1 while the list scrolls, so the entry above stays in view. From
  // top 3 and row 1, three presses bring top to 0 and a fourth moves the highlight to row 0.
  void move_up() {
    if (row > 1 || (top == 0 && row == 1))
      --row;
    else if (top > 0)
      --top;
  }

  // Steps back from an empty row to the last entry, using up row before top so that the page stays
  // where it is if possible.
  void keep_on_an_entry() {
    while (current() >= count() && (row > 0 || top > 0)) {
      if (row > 0)
        --row;
      else
        --top;
    }
  }
};

}  // namespace

std::string directory_row_text(const DirEntry& e) {
  char text[200];
  std::string letters = e.print_letters.substr(0, 8);
  std::string description = e.description.substr(0, 30);
  // The text is formatted as a C string, so a zero byte would cut off the rest of the description.
  for (char& c : description)
    if (c == 0) c = ' ';
  // Without a size, as in an abbreviated directory, 12 spaces replace the two number columns and
  // their gaps, so the date starts in the same column either way.
  if (e.lines >= 1)
    std::snprintf(text, sizeof text, "%-12s  %3d  %3d  %8s  %8s  %-30s ", shown_name(e.name).c_str(), e.lines,
                  e.columns, e.modified.c_str(), letters.c_str(), description.c_str());
  else
    std::snprintf(text, sizeof text, "%-12s            %8s  %8s  %-30s ", shown_name(e.name).c_str(),
                  e.modified.c_str(), letters.c_str(), description.c_str());
  return text;
}

int directory_browse(Program& p) {
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  set_help_context(p.screen, HelpList{200, 201, 202, 203, 204});
  cursor_hide(p.screen);

  WindowRecord header, list, help;
  dialog_window_create(p, header, 0, 0, LIST_TOP, 79, "");
  win_set_title(p.screen, header, framed_title(directory_title(p)), 2);
  win_buf_puts(header, "                Form Size   Last    Prt Attr\n");
  win_buf_puts(header, "  Name of Form  Lin  Col  Modified  DCM68LSV       Description of Form\n");
  // The bars repeat the field widths of directory_row_text (12, 3, 3, 8, 8, 30) after two columns
  // for the tag and the right mark; change them together.
  std::string bars = "  " + std::string(12, BAR) + "  " + std::string(3, BAR) + "  " + std::string(3, BAR) + "  " +
                     std::string(8, BAR) + "  " + std::string(8, BAR) + "  " + std::string(30, BAR);
  win_buf_puts(header, bars);
  win_create(p.screen, list, LIST_TOP, 0, HELP_TOP, 79, FRAME_DOUBLE, dialog_frame_attr(p, 3), dialog_text_attr(p, 3),
             OPEN_PLAIN);
  dialog_window_create(p, help, HELP_TOP, 0, 24, 79, "");
  win_buf_puts(help, " Use up arrow, down arrow, PgDn, PgUp, Home, End, ^Home, and ^End to move.");
  win_buf_puts(help, "\n ENTER to begin.  Mutiple form operations:  T to Tag, U to Untag, and");
  win_buf_puts(help, "\n Space bar to Switch tag status.  D -> Dir Sort  V -> View  S -> Search/Tag");
  win_open(p.screen, header);
  win_open(p.screen, help);
  // The list shares frame row 4 with the header and row 20 with the help window, and is opened
  // after both.
  win_open(p.screen, list);

  Browser b{p, list};
  b.draw_all();
  int chosen = -1;
  for (;;) {
    // The old position decides after the key how much must be drawn again.
    int old_top = b.top, old_row = b.row;
    int k = key_get_upper(p);
    DirEntry& e = p.directory.entries[b.current()];
    bool full_redraw = false;
    if (k == keys::ENTER) {
      if (e.deleted) {
        error_beep(p);
        continue;
      }
      directory_choose(p, b.current());
      chosen = b.current();
      break;
    }
    if (k == keys::ESC) {
      p.abandon = true;
      break;
    }
    switch (k) {
      case keys::UP: b.move_up(); break;
      case keys::DOWN: b.move_down(); break;
      case keys::PGUP: b.top = std::max(0, b.top - DIRECTORY_LIST_ROWS); break;
      // Moves a whole page only if entries lie beyond this one. The row is kept, so on a short
      // last page it can point past the table and has to be brought back.
      case keys::PGDN:
        if (b.top < b.count() - DIRECTORY_LIST_ROWS) b.top += DIRECTORY_LIST_ROWS;
        b.keep_on_an_entry();
        break;
      case keys::HOME: b.row = 0; break;
      case keys::END: b.row = std::min(DIRECTORY_LIST_ROWS - 1, b.count() - b.top - 1); break;
      case keys::CTRL_HOME: b.top = b.row = 0; break;
      // Shows a full last page where there is one: with 15 list rows and 40 entries, top becomes
      // 25 and row 14.
      case keys::CTRL_END:
        b.top = std::max(0, b.count() - DIRECTORY_LIST_ROWS);
        b.row = b.count() - 1 - b.top;
        break;
      case 'T':
      case 'U':
      case ' ':
        if (e.deleted) {
          error_beep(p);
          break;
        }
        // The highlight then steps down, so repeated presses tag a run of forms. On the last entry
        // it cannot move, and only the full redraw shows the new tag.
        e.tagged = k == 'T' ? true : k == 'U' ? false : !e.tagged;
        full_redraw = true;
        b.move_down();
        break;
      case 'D':
        directory_sort_menu(p);
        // Sorting gives the positions to other entries, so the old highlight would mean nothing.
        b.top = b.row = 0;
        full_redraw = true;
        break;
      case 'S':
        search_forms(p);
        full_redraw = true;
        break;
      case 'V': {
        if (e.deleted) {
          error_beep(p);
          break;
        }
        // N and P go on to the neighbouring form without returning to the list. The highlight
        // moves while e still refers to the entry the view began with, so the entry is looked up
        // by b.current() each time. A deleted neighbour ends the viewing with the highlight on it.
        for (;;) {
          directory_choose(p, b.current());
          int end = view_form(p, b.current());
          if (end == 'N' && b.current() + 1 < b.count())
            b.move_down();
          else if (end == 'P' && b.current() > 0)
            b.move_up();
          else
            break;
          if (p.directory.entries[b.current()].deleted) break;
        }
        full_redraw = true;
        break;
      }
      case 'R':
        // The highlighted form is read and goes through the print setup.
        if (e.deleted) {
          error_beep(p);
          break;
        }
        directory_choose(p, b.current());
        print_named_form(p, p.form.settings.file_name);
        full_redraw = true;
        break;
      default: error_beep(p); break;
    }
    // A scroll changes every row, but a moved highlight touches just the row it left and the row
    // it reached.
    if (full_redraw || b.top != old_top) {
      b.draw_all();
    } else if (b.row != old_row) {
      b.draw_row(old_row);
      b.draw_row(b.row);
    }
  }
  win_hide(p.screen, list);
  win_hide(p.screen, help);
  win_hide(p.screen, header);
  win_destroy(p.screen, list);
  win_destroy(p.screen, help);
  win_destroy(p.screen, header);
  restore_screen_context(p.screen, saved);
  return chosen;
}

}  // namespace qlwn
