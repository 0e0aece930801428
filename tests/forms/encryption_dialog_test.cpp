/*
 * Drives the key window that both encrypts and decrypts the form in memory. toggle_encryption
 * looks at the form's encrypted setting to choose the direction, and returns 1 after a change and
 * 0 when the form stays as it was. The tests queue the keys first, run the dialog on them, then
 * compare cells and settings, once with a trip through a form file in between.
 */
#include <gtest/gtest.h>

#include "forms/encryption.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "settings/configuration_defaults.h"
#include "support/form_cells.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct EncryptionDialog : ::testing::Test {
  test::HeadlessProgram h;
  Program& p = h.p();

  void SetUp() override {
    set_default_configuration(p);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.lines = 5;
    p.form.settings.columns = 30;
    put(0, 0, "Total:", CellFlags::Protected);
    put(0, 7, "1234.56 paid");
    put(3, 2, "Ann Smith", CellFlags::Bold);
  }

  void put(int line, int column, const std::string& text, uint8_t flags = 0) {
    test::put_text(p.form, line, column, text, flags);
  }
  std::string text(int line, int column, int length) const { return test::cells_text(p.form, line, column, length); }

  // The result stays -1 if the keys run out before the dialog returns, so an unfinished dialog
  // cannot pass for a refusal (0) or a change (1).
  int toggle(const std::string& keys) {
    int result = -1;
    h.keys(keys);
    h.run_until_keys_end([&] { result = toggle_encryption(p); });
    return result;
  }
};

TEST_F(EncryptionDialog, EncryptSaveReadBackAndDecrypt) {
  EXPECT_EQ(toggle("\"Secret\" Enter"), 1);
  EXPECT_TRUE(p.form.settings.encrypted);
  EXPECT_NE(p.form.settings.stored_key, "Secret");
  EXPECT_EQ(text(0, 0, 6), "Total:");
  EXPECT_NE(text(0, 7, 12), "1234.56 paid");
  EXPECT_NE(text(3, 2, 9), "Ann Smith");

  std::string path = test::make_temp_dir("encrypt") + "/LOCKED.FRM";
  p.form.settings.file_name = path;
  ASSERT_EQ(form_write(p, path), 0);
  // Emptying the cells first means that what is decrypted later can only have come from the file.
  form_clear_storage(p.form, p.config.colors);
  ASSERT_EQ(form_read(p, path), 0);
  EXPECT_TRUE(p.form.settings.encrypted);

  // The key in another letter case is refused.
  int bells = h.platform.bell_count();
  EXPECT_EQ(toggle("\"secret\" Enter Space"), 0);
  EXPECT_EQ(h.platform.bell_count(), bells + 1);
  EXPECT_TRUE(p.form.settings.encrypted);

  EXPECT_EQ(toggle("\"  Secret \" Enter"), 1);  // blanks around the key are trimmed
  EXPECT_FALSE(p.form.settings.encrypted);
  EXPECT_EQ(text(0, 0, 19), "Total: 1234.56 paid");
  EXPECT_EQ(text(3, 2, 9), "Ann Smith");
  EXPECT_EQ(p.form.flag(3, 2), CellFlags::Bold);
}

TEST_F(EncryptionDialog, EscapeOrAnEmptyKeyChangesNothing) {
  for (const char* keys : {"Esc", "Enter", "\"   \" Enter"}) {
    EXPECT_EQ(toggle(keys), 0) << keys;
    EXPECT_FALSE(p.form.settings.encrypted) << keys;
    EXPECT_EQ(text(0, 7, 12), "1234.56 paid");
  }
}

// With a one-letter key each cell is XORed with 'k' plus its line and column. Cell (4, 1) is given
// 1 ^ 112 = 113, which decrypts to code 1 and is then replaced by a space.
TEST_F(EncryptionDialog, ControlCharactersTypedWhileEncryptedBecomeSpaces) {
  ASSERT_EQ(toggle("\"k\" Enter"), 1);
  p.form.cell(4, 0).ch = ' ' ^ static_cast<uint8_t>('k' + 4 + 0);  // decrypts to a space ...
  p.form.cell(4, 1).ch = 1 ^ static_cast<uint8_t>('k' + 4 + 1);    // ... and to code 1
  ASSERT_EQ(toggle("\"k\" Enter"), 1);
  EXPECT_EQ(p.form.cell(4, 0).ch, ' ');
  EXPECT_EQ(p.form.cell(4, 1).ch, ' ');
}

// There is no Enter, so the window is still open with the typed key in it.
TEST_F(EncryptionDialog, WindowTexts) {
  h.keys("\"ab\"");
  h.run_until_keys_end([&] { toggle_encryption(p); });
  EXPECT_TRUE(h.shows("Encrypt/Decrypt Form"));
  EXPECT_TRUE(h.shows(" form!  Key --> ab"));
}

}  // namespace
}  // namespace qlwn
