/*
 * Checks that form_changed compares a form with its last saved state. Each case starts from a new
 * Form, which counts as unchanged, applies one edit, tests the answer, and then calls
 * form_mark_saved to make the present state the new reference.
 */
#include "forms/form_changed.h"

#include <gtest/gtest.h>

#include <functional>

#include "forms/form_model.h"

namespace qlwn {
namespace {

// Every change a save would keep sets the mark; where the editor stands
// does not; marking the form saved clears it.
TEST(FormChanged, SetByWhatASaveKeepsAndClearedBySaving) {
  struct Case {
    const char* what;
    std::function<void(Form&)> change;
    bool changed;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing", [](Form&) {}, false},
      {"a character", [](Form& f) { f.cell(3, 4).ch = 'X'; }, true},
      {"a flag", [](Form& f) { f.flag(0, 0) = CellFlags::Bold; }, true},
      {"the size", [](Form& f) { f.settings.lines = 20; }, true},
      {"the description", [](Form& f) { f.settings.description = "New"; }, true},
      {"a formula", [](Form& f) {
         f.settings.formulas[4] = "L1C1+1";
         f.settings.has_formulas = true;
       }, true},
      {"the print defaults", [](Form& f) { f.settings.print_defaults.copies = 3; }, true},
      {"the cursor and the block", [](Form& f) {
         f.view.cursor_row = 5;
         f.view.block_marked = true;
       }, false},
      {"a cell outside the form", [](Form& f) { f.cell(100, 200).ch = 'X'; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    Form f;
    EXPECT_FALSE(form_changed(f)) << c.what;
    c.change(f);
    EXPECT_EQ(form_changed(f), c.changed) << c.what;
    form_mark_saved(f);
    EXPECT_FALSE(form_changed(f)) << c.what;
    // A further edit after saving must be noticed again, which shows that the reference was
    // renewed and the check not merely switched off.
    f.cell(0, 0).ch = '#';
    EXPECT_TRUE(form_changed(f)) << c.what << ", then a character";
  }
}

}  // namespace
}  // namespace qlwn
