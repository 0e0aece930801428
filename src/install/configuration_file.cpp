#include "install/configuration_file.h"

#include <algorithm>

#include "forms/form_model.h"
#include "forms/form_names.h"
#include "shell/program.h"

namespace qlwn {

void activate_install_configuration(Program& p) {
  p.config = p.install_config;
  // The directories, sort order and form names in use follow the new
  // configuration.
  form_names_setup(p);
  p.directory.sort_field = p.config.sort_field;
  p.directory.sort_direction = p.config.sort_direction;
  apply_active_colours(p);
}

void apply_active_colours(Program& p) {
  Screen& s = p.screen;
  s.clear_attr = static_cast<uint8_t>(colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT));
  // The cells of the form in memory carry their colours with them.
  form_recolour_all(p.form, p.config.colors);
  // The background window under the main menu was made in the old colours;
  // its save-under (the screen before start-up) is left alone.
  WindowRecord& bg = p.background;
  if (bg.magic != WINDOW_MAGIC) return;
  bg.frame_attr = static_cast<uint8_t>(colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT));
  bg.text_attr = s.clear_attr;
  std::fill(bg.interior.begin(), bg.interior.end(), Cell{' ', bg.text_attr});
  if (bg.state != WIN_OPEN) return;
  // Activation happens between dialogs, with only the background open: the
  // whole screen becomes the background again, and the display is drawn
  // afresh rather than patched.
  scr_clear(s);
  p.platform.invalidate();
}

}  // namespace qlwn

namespace qlwn {

int load_configuration_file(Program& p, const std::string& name) {
  int rc = read_configuration_file(name, p.install_config);
  if (rc == 0)
    activate_install_configuration(p);
  else
    p.install_config = p.config;
  return rc;
}

}  // namespace qlwn
