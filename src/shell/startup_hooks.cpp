/*
 * Provides start-up steps that work on the Program passed in. The configuration file has to be
 * read before before_main_menu runs, because form_clear_storage takes the configured colours
 * there, after form_reset has set up the form.
 */
#include "shell/startup_hooks.h"

#include "editor/editor_menu_items.h"
#include "forms/form_model.h"
#include "screen/menus/menu_table.h"
#include "forms/form_names.h"
#include "install/configuration_file.h"
#include "manual/manual.h"
#include "shell/main_menu_items.h"
#include "shell/program.h"

namespace qlwn::startup_hooks {

void after_defaults(Program& p) {}

void load_configuration_silently(Program& p) { load_configuration_file(p, p.config_file_name); }

void before_main_menu(Program& p) {
  build_main_menu(p.menus.main_menu);
  build_editor_menu(p.menus.editor_menu);
  form_names_setup(p);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  manual_load_index(p);
}

}  // namespace qlwn::startup_hooks
