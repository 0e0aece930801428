/*
 * Lets the user edit the colour number of each role and preview the result. install_colors draws
 * the table, opens the window and hands one field per role to the field loop, with Ctrl+D tied to
 * show_color_sample. Edits go straight into p.install_config, and the sample reads the same copy,
 * so it shows colours that are not yet active. The role number links everything: it indexes the
 * colours, ROLE_NAMES and the table rows, so their orders must agree.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "install/install_field_loop.h"
#include "install/install_screens.h"
#include "macros/key_reader.h"
#include "screen/dialogs/dialog_scope.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int CTRL_D = 4;
// draw_table writes the heading on row 0, a blank row, the column titles on row 2 and the rule on
// row 3, so role k stands on row 4 + k. Adding a heading line means changing this too.
constexpr int TABLE_ROW = 4;   // first table line inside the window
// Two leading blanks and the 37-character name field end here; two more blanks put the number
// itself at column 41, which is why the fields use VALUE_COL + 2.
constexpr int VALUE_COL = 39;  // where "  %-2d  " is written

// clang-format off
const char* const ROLE_NAMES[COLOR_ROLE_COUNT] = {
    "Window border text color",          "Main background color",
    "Secondary background color",        "Alternate background color",
    "Editor protected background color", "Main text color",
    "Secondary text color",              "Editor main text color",
    "Editor bold text color",            "Editor underlined text color",
    "Editor underlined&bold text color", "Editor block background color",
};
// clang-format on

// clang-format off
const char* const COLOUR_NAMES[16] = {"Black",      "Blue",        "Green",      "Cyan",
                                      "Red",        "Magenta",     "Brown",      "Light Gray",
                                      "Dark Gray",  "Light Blue",  "Light Green", "Light Cyan",
                                      "Light Red",  "Light Magenta", "Yellow",   "White"};
// clang-format on

const char* const DIRECTION_LINES[3] = {"Directions:  Highlight color to change by", "using the up and down cursor",
                                        "keys to position the \x10\x11"};

// Background roles are limited to 0 to 7 because only three bits of the attribute byte hold the
// background. The indices follow the order of ROLE_NAMES.
bool is_background_role(int index) { return index == 1 || index == 2 || index == 3 || index == 4 || index == 11; }

// Packs the background into bits 4 to 6 and the foreground into bits 0 to 3: background 1 with
// foreground 14 gives 0x1E. It reads the install copy, not the active colours.
int attr_of(const Configuration& c, int background_role, int foreground_role) {
  return (c.colors[background_role] & 7) << 4 | (c.colors[foreground_role] & 15);
}

void draw_table(Program& p, WindowRecord& w) {
  const Configuration& c = p.install_config;
  int alt_bg = (c.colors[COLOR_ALT_BG] & 7) << 4;
  win_buf_puts(w, "  Defined colors are (use F1 for more info):\n");
  win_buf_puts(w, "\n  Function of color                    Color         Color table");
  win_buf_puts(
      w, "\n  " + std::string(33, '\xCD') + "    " + std::string(6, '\xCD') + "        " + std::string(21, '\xCD'));
  char line[200];
  for (int k = 0; k < 16; ++k) {
    // The left part is 41 characters wide in each branch (37 + 2 + 2 for a role), so the colour
    // table on the right stays aligned. The directions start at row 13 and run on in the lines
    // written after the loop.
    if (k < COLOR_ROLE_COUNT)
      std::snprintf(line, sizeof line, "\n  %-37s  %-2d         %2d  %-16s", ROLE_NAMES[k], c.colors[k], k,
                    COLOUR_NAMES[k]);
    else if (k >= 13)
      std::snprintf(line, sizeof line, "\n  %-41s         %2d  %-16s", DIRECTION_LINES[k - 13], k, COLOUR_NAMES[k]);
    else
      std::snprintf(line, sizeof line, "\n  %-41s         %2d  %-16s", "", k, COLOUR_NAMES[k]);
    win_buf_puts(w, line);
    // A swatch of colour k on the alternate background; where k equals that background's number,
    // the stars blend into it.
    win_buf_printf_attr(w, alt_bg | k, "**");
  }
  win_buf_puts(w, "\n               over the desired color.  When       (Background range is 0-7)");
  win_buf_puts(w, "\n               done press ");
  win_buf_printf_attr(w, colour_attr(p, COLOR_SECOND_BG, COLOR_EDIT_BOLD), "Ctrl+D");
  win_buf_puts(w, " to display        (Foreground range is 0-15)");
  win_buf_puts(w, "\n               the colors in a sample window.      Press Escape to exit.");
}

}  // namespace

void install_colors(Program& p) {
  DialogScope dialog(p, HelpList{160, 161});
  WindowRecord& w = dialog.create(0, 0, 24, 79, "", 1);
  win_set_title(p.screen, w, " Install Colors ", 2);
  draw_table(p, w);
  win_open(p.screen, w);
  std::vector<InstallField> fields;
  for (int k = 0; k < COLOR_ROLE_COUNT; ++k) {
    InstallField f;
    f.row = TABLE_ROW + k;
    f.col = VALUE_COL + 2;
    bool background = is_background_role(k);
    f.width = background ? 1 : 2;
    f.accepted = "0123456789";
    f.value = [&p, k] { return std::to_string(p.install_config.colors[k]); };
    // k and background are captured by value because the field loop calls these functions after
    // this loop has ended.
    f.store = [&p, k, background](const std::string& text) {
      int v = std::stoi(text);
      // The width alone is not enough: one digit still allows 8 and 9 for a background, and two
      // digits allow 16 to 99 for a text colour. A rejected number leaves the stored colour as it
      // was.
      if (v > (background ? 7 : 15)) return false;
      p.install_config.colors[k] = static_cast<uint8_t>(v);
      return true;
    };
    fields.push_back(f);
  }
  install_field_loop(p, w, fields, CTRL_D, [&] { show_color_sample(p); });
}

void show_color_sample(Program& p) {
  DialogScope dialog(p, HelpList{165});
  cursor_hide(p.screen);
  const Configuration& c = p.install_config;
  WindowRecord& w = dialog.create_plain(0, 0, 24, 79, FRAME_DOUBLE, attr_of(c, COLOR_ALT_BG, COLOR_BORDER_TEXT),
                                        attr_of(c, COLOR_ALT_BG, COLOR_MAIN_TEXT));
  win_set_title(p.screen, w, " Installed Colors Will Look Like This ", 2);
  struct SampleLine {
    const char* text;
    int background, foreground;
  };
  // Named strings, because lines keeps only their c_str pointers, which must stay valid until the
  // samples are written.
  const std::string main_rule = "\n " + std::string(31, '\xCD');
  const std::string editor_rule = "\n " + std::string(14, '\xCD');
  // The numbers are role indices, background first: 3 and 5 mean main text on the alternate
  // background. They must follow a change in the role order.
  const SampleLine lines[] = {
      {"\n Main Quillon colors:", 3, 5},
      {main_rule.c_str(), 3, 5},
      {"\n This is the main text color on the main background color", 1, 5},
      {"\n This is the main text color on the secondary background color", 2, 5},
      {"\n This is the main text color on the alternate background color", 3, 5},
      {"\n This is the secondary text color on the main background color", 1, 6},
      {"\n This is the secondary text color on the secondary background color", 2, 6},
      {"\n This is the secondary text color on the alternate background color", 3, 6},
      {"\n\n Editor colors:", 3, 5},
      {editor_rule.c_str(), 3, 5},
      {"\n Editor main text color on the unprotected background color (master forms)", 1, 7},
      {"\n Editor bold text color on the unprotected background color (master forms)", 1, 8},
      {"\n Editor underlined text color unprotected background color (master forms)", 1, 9},
      {"\n Editor underlined & bold text color on unprotected background (master forms)", 1, 10},
      {"\n Editor main text color on the block background color (master/compltd forms)", 11, 7},
      {"\n Editor main text color on the protected background color (completed forms)", 4, 7},
      {"\n Editor bold text color on the protected background color (completed forms)", 4, 8},
      {"\n Editor underlined text color on protected background color (completed forms)", 4, 9},
      {"\n Editor underlined and bold text on protected background (completed forms)", 4, 10},
  };
  for (const auto& l : lines) win_buf_printf_attr(w, attr_of(c, l.background, l.foreground), "%s", l.text);
  // The 19 samples use 20 line feeds and this prompt two more, so it lands on row 22, counted from
  // 0. A further sample would push it down by a row.
  win_buf_puts(w, "\n\n Press any key to continue.");
  win_open(p.screen, w);
  key_get(p);
}

}  // namespace qlwn
