#include "settings/configuration_defaults.h"

#include "print/printer_types.h"
#include "shell/program.h"

namespace qlwn {

void fill_default_configuration(Configuration& c, bool colour_display) {
  c = Configuration{};
  c.format_mark = 1;
  // The plain text printer: line graphics in their draft translation and
  // blanks for the print-macro characters.
  install_printer_type(c, 'A');
  c.user_names.fill("Not installed yet");
  c.colors = colour_display ? DEFAULT_COLOURS_COLOUR : DEFAULT_COLOURS_MONO;
  c.message_level = 4;
  c.sound = 'Y';
  c.auto_recalc = 'Y';
  c.sort_direction = 'F';
  c.sort_field = 'N';
  c.printer_port = 0;
  c.enter_mode = 'D';
}

void set_default_configuration(Program& p) {
  fill_default_configuration(p.config, p.platform.colour_display());
  p.install_config = p.config;
}

}  // namespace qlwn
