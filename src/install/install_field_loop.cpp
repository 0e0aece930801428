/*
 * Lets the user edit a list of fields one at a time: each pass reads the field's text, runs
 * line_input on it, stores the result and redraws. The key that ended the edit then picks the next
 * field or the extra action. The list must hold at least one field.
 */
#include "install/install_field_loop.h"

#include "platform/key_codes.h"
#include "screen/dialogs/line_input.h"
#include "shell/program.h"

namespace qlwn {

const char* const INSTALL_PATH_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.\\:~@/";

namespace {

void show_field(Program& p, WindowRecord& w, const InstallField& f) {
  win_goto(p.screen, f.row, f.col, &w);
  std::string text = f.value();
  text.resize(f.width, ' ');
  win_puts(p.screen, text);
}

}  // namespace

void install_field_loop(Program& p, WindowRecord& w, const std::vector<InstallField>& fields, int extra_key,
                        const std::function<void()>& on_extra) {
  int count = static_cast<int>(fields.size());
  int current = 0;
  cursor_underline(p.screen);
  cursor_show(p.screen);
  for (;;) {
    const InstallField& f = fields[current];
    win_select(p.screen, &w);
    win_goto(p.screen, f.row, f.col, &w);
    std::string text = f.value();
    int t1 = extra_key ? extra_key : keys::ENTER;
    int k = line_input(p, f.width, 1, keys::UP, keys::DOWN, t1, keys::ENTER, f.accepted, text);
    bool escaped = k == keys::ESC;
    // Empty text reaches store only when store_even_on_escape is set, so the stores of other
    // fields may read text[0].
    if ((!escaped || f.store_even_on_escape) && (!text.empty() || f.store_even_on_escape)) {
      if (!f.store(text)) error_beep(p);
    }
    // Redrawing from value() replaces a refused or changed entry, so a typed y shows as Y.
    show_field(p, w, f);
    if (escaped) {
      p.abandon = false;  // leaving an installation screen is not an abandoned flow
      return;
    }
    if (extra_key && k == extra_key) {
      if (on_extra) on_extra();
      continue;
    }
    if (k == keys::UP)
      current = current == 0 ? count - 1 : current - 1;
    else
      current = current == count - 1 ? 0 : current + 1;
  }
}

}  // namespace qlwn
