// A form in memory and the editor running over it on the headless platform.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "forms/form_model.h"
#include "settings/configuration_defaults.h"
#include "support/form_cells.h"
#include "support/headless_program.h"

namespace qlwn::test {

struct EditorFixture : ::testing::Test {
  HeadlessProgram h;
  Program& p = h.p();

  void SetUp() override {
    set_default_configuration(p);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
  }

  void make_form(int lines, int columns, int type = FORM_MASTER) {
    p.form.settings.lines = lines;
    p.form.settings.columns = columns;
    p.form.settings.type = static_cast<int16_t>(type);
  }

  // Puts text into the form with the given flags.
  void put(int line, int column, const std::string& text, uint8_t flags = 0) {
    put_text(p.form, line, column, text, flags);
    for (size_t i = 0; i < text.size(); ++i) cell_recolour(p.form, p.config.colors, line, column + static_cast<int>(i));
  }

  std::string text(int line, int column, int length) const { return cells_text(p.form, line, column, length); }

  uint8_t flags(int line, int column) const { return p.form.flag(line, column); }

  // Runs the editor until the keys are used up (or it is left).
  bool edit(const std::string& keys) {
    h.keys(keys);
    return h.run_until_keys_end([&] { editor_run(p); });
  }

  int line() const { return current_line(p); }
  int column() const { return current_column(p); }
  int bells() const { return h.platform.bell_count(); }
};

}  // namespace qlwn::test
