// How many bytes the ANSI writer sends for typical screen changes, against a
// lower bound for each: the glyphs of the cells that change, one shortest
// cursor move for each run of changed cells that the cursor cannot simply
// continue into, the colour codes where the attribute must change, and the
// cursor's own changes (bench/cell_change_bound.h). Goal: within 1.2 times the bound.
#include <cstdio>
#include <string>

#include "cell_change_bound.h"
#include "platform/ansi_writer.h"
#include "platform/headless_platform.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace qlwn {
namespace {

struct Scenario {
  const char* name;
  size_t sent;
  size_t minimal;
};

void report(const Scenario& s) {
  std::printf("%-44s %7zu bytes   minimal %7zu   ratio %.2f%s\n", s.name, s.sent, s.minimal,
              static_cast<double>(s.sent) / static_cast<double>(s.minimal),
              s.sent * 10 <= s.minimal * 12 ? "" : "   (above the 1.2 goal)");
}

int last_attr(const ScreenImage& img) {
  // The writer leaves the SGR state at the attribute of the last cell it
  // wrote; for the bound the previous frame's last cell is a fair guess.
  return img.at(SCREEN_ROWS - 1, SCREEN_COLS - 1).attr;
}

}  // namespace
}  // namespace qlwn

int main() {
  using namespace qlwn;
  HeadlessPlatform platform;
  Screen s(platform);
  scr_init(s, s.abs_writer);
  cursor_hide(s);

  // A full screen: a background in the main colours and a form-like text
  // in several attributes on every row.
  WindowRecord background;
  win_create(s, background, 0, 0, 24, 79, FRAME_BLANK, 0x03, 0x0E, OPEN_PLAIN);
  win_open(s, background);
  for (int r = 1; r < 24; ++r)
    scr_print_at(s, r, 2, r % 3 ? 0x0E : 0x1F, "%02d  Name: ____________  Date: %02d/%02d/2026  Amount: %8.2f  \xB3 ok",
                 r, r % 12 + 1, r + 3, r * 12.5);
  scr_print_at(s, 0, 0, 0x70, " Manual  Create  Edit  Fillout  Revise  Print  Install  Quit ");

  AnsiWriter w;
  ScreenImage full = s.image;
  std::string first = w.frame(full);
  report({"first full frame", first.size(), bench::cell_change_bound(nullptr, full, -1)});

  ScreenImage one = full;
  one.at(12, 40) = Cell{'X', 0x0E};
  std::string b1 = w.frame(one);
  report({"one changed cell", b1.size(), bench::cell_change_bound(&full, one, last_attr(full))});
  w.frame(full);

  WindowRecord box;
  win_create(s, box, 7, 20, 16, 59, FRAME_DOUBLE, 0x4F, 0x4E, OPEN_PLAIN);
  win_set_title(s, box, "\x10 Message \x11", 2);
  win_buf_printf(box, "\n  The form has changed.\n  Save it before leaving?\n\n  Y = yes, N = no");
  win_open(s, box);
  ScreenImage opened = s.image;
  std::string b2 = w.frame(opened);
  report({"open a 10x40 framed window", b2.size(), bench::cell_change_bound(&full, opened, last_attr(full))});

  win_hide(s, box);
  win_destroy(s, box);
  ScreenImage hidden = s.image;
  std::string b3 = w.frame(hidden);
  report({"hide it again", b3.size(), bench::cell_change_bound(&opened, hidden, opened.at(16, 59).attr)});
  return 0;
}
