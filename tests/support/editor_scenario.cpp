/*
 * Runs one table row through the real editor and reports the first difference as a readable
 * failure. The form is reset and sized, the scenario's setup runs, the picture is loaded, and the
 * keys are played until they run out. Then cells, flags and bells are compared in that order.
 */
#include "support/editor_scenario.h"

#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "editor/editor_menu_items.h"
#include "editor/editor_screen.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn::test {

namespace {

// The tallest picture sets the height for both sides. With three rows before and one after, three
// lines are compared, so text left behind in the lower two is noticed.
int picture_lines(const EditorCase& c) {
  size_t n = std::max(c.before.size(), c.after.size());
  n = std::max({n, c.before_flags.size(), c.after_flags.size()});
  return static_cast<int>(n);
}

bool has_cursor_mark(const Picture& rows) {
  for (const std::string& r : rows)
    if (r.find('@') != std::string::npos) return true;
  return false;
}

}  // namespace

::testing::AssertionResult run_editor_case(const EditorScenario& scenario, const EditorCase& c) {
  HeadlessProgram h;
  Program& p = h.p();
  set_default_configuration(p);
  build_editor_menu(p.menus.editor_menu);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  FormSettings& s = p.form.settings;
  s.lines = scenario.lines;
  s.columns = scenario.columns;
  s.type = static_cast<int16_t>(scenario.type);
  p.config.message_level = static_cast<uint16_t>(scenario.message_level);
  // Runs after the defaults and the form size, so it can override them, but before the picture is
  // loaded.
  if (scenario.setup) scenario.setup(p);

  CellPos cursor = load_picture(p.form, c.before, c.before_flags);
  form_recolour_all(p.form, p.config.colors);
  editor_fit_view(p);
  // A negative line means there is no cursor position to follow.
  if (cursor.line >= 0) editor_view_follow(p, cursor.line, cursor.column);

  h.keys(c.keys);
  // Bells from the preparation do not count towards the case.
  int bells_before = h.platform.bell_count();
  h.run_until_keys_end([&] { editor_run(p); });

  int lines = picture_lines(c);
  CellPos now{current_line(p), current_column(p)};
  // Without '@' in the expected picture, the default position keeps a cursor mark out of the
  // actual one.
  if (!has_cursor_mark(c.after)) now = {};
  std::string expected = picture_text(c.after, lines);
  std::string actual = form_picture(p.form, lines, FORM_MAX_COLUMNS, now);
  auto failure = [&](const char* what, const std::string& e, const std::string& a) {
    return ::testing::AssertionFailure() << c.name << ": " << what << " differ\nexpected:\n"
                                         << e << "\nactual:\n"
                                         << a << "\nscreen:\n"
                                         << h.dump();
  };
  if (expected != actual) return failure("cells", expected, actual);
  if (!c.after_flags.empty()) {
    std::string ef = picture_text(c.after_flags, lines, '.');
    std::string af = flags_picture(p.form, lines, FORM_MAX_COLUMNS);
    if (ef != af) return failure("flags", ef, af);
  }
  if (c.bells >= 0 && h.platform.bell_count() - bells_before != c.bells)
    return failure("bells", std::to_string(c.bells), std::to_string(h.platform.bell_count() - bells_before));
  return ::testing::AssertionSuccess();
}

}  // namespace qlwn::test
