// The export and import dialogs driven by keys on the headless platform.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "editor/transfer/export_dialog.h"
#include "editor/transfer/export_file.h"
#include "editor/transfer/import_dialog.h"
#include "editor_fixture.h"

namespace qlwn::test {
namespace {

// Binary mode keeps the CR LF pairs that the tests compare. A file that cannot be opened reads as
// an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both helpers run a dialog until the scripted keys are used up, so a script may end inside it
// with a message still on the screen. The options stay in p.transfer between calls, and a later
// script starts from the earlier answers.
struct TransferDialog : EditorFixture {
  std::string dir = make_temp_dir("transfer");

  void export_with(const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] { export_dialog(p); });
  }
  void import_with(const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] { text_import(p); });
  }
  // A completed form: "Name:" then a 10-cell field holding SMITH.
  void smith_form() {
    make_form(1, 20, FORM_COMPLETED);
    // All cells are protected first; the text put without flags then opens columns 5 to 14, and
    // columns 15 to 19 stay protected and close the field.
    for (int c = 0; c < 20; ++c) p.form.flag(0, c) = CellFlags::Protected;
    put(0, 0, "Name:", CellFlags::Protected);
    put(0, 5, "SMITH     ");
  }
};

TEST_F(TransferDialog, DialogShowsItsQuestionsAndStartsOnTheFileName) {
  make_form(3, 5);
  p.form.names.master_directory = "/tmp/forms";
  export_with("");
  EXPECT_EQ(p.transfer.export_options.export_file_name, "/tmp/forms/YourFile");
  EXPECT_TRUE(h.shows("Write Form to ASCII File"));
  EXPECT_TRUE(h.shows(" Export only marked block if marked (Yes/No)? N"));
  EXPECT_TRUE(h.shows(" Field export to database (Yes/No)? N     Export format (1-8)? 1"));
  EXPECT_TRUE(h.shows(" Filename: /tmp/forms/YourFile"));
}

TEST_F(TransferDialog, FieldExportInAppendModeBuildsARecordPerExport) {
  smith_form();
  p.transfer.export_options.export_file_name = dir + "/people.csv";
  // From the file name: Down to the first field, Down to field export, y,
  // Enter to the format, 2, Down to output mode, Down to file mode, a, then
  // Up five times back to the file name, and Enter.
  const std::string keys = "Down Down y Enter 2 Down Down a Up Up Up Up Up Enter";
  export_with(keys);
  const ExportOptions& o = p.transfer.export_options;
  EXPECT_EQ(o.field_export, 'Y');
  EXPECT_EQ(o.export_format, '2');
  EXPECT_EQ(o.file_mode, 'A');
  EXPECT_EQ(read_file(dir + "/people.csv"), "\"SMITH     \"\r\n");
  put(0, 5, "JONES     ");
  // The answers of the first run still stand, so Enter on the file name exports at once. Append
  // mode asks nothing about the existing file. The value keeps all 10 cells, trailing blanks
  // included, inside its quotes.
  export_with("Enter");
  EXPECT_EQ(read_file(dir + "/people.csv"), "\"SMITH     \"\r\n\"JONES     \"\r\n");
}

// Del empties the one-letter field, and leaving it empty with Enter brings the N back. The last
// run shows that an answer is stored although Esc then ends the dialog without an export.
TEST_F(TransferDialog, DeletedLetterKeepsThePreviousValue) {
  make_form(1, 5);
  p.transfer.export_options.export_file_name = dir + "/x.txt";
  export_with("Down n Enter Esc");
  EXPECT_EQ(p.transfer.export_options.block_only, 'N');
  export_with("Down Del Enter Esc");
  EXPECT_EQ(p.transfer.export_options.block_only, 'N');
  export_with("Down y Enter Esc");
  EXPECT_EQ(p.transfer.export_options.block_only, 'Y');
  EXPECT_FALSE(export_target_exists(dir + "/x.txt")) << "Esc writes nothing";
}

// The script ends after n, so the notice is still waiting for its key when the screen is checked.
TEST_F(TransferDialog, OverwriteWarningNKeepsTheFileYReplacesIt) {
  make_form(1, 3);
  put(0, 0, "new");
  const std::string path = dir + "/old.txt";
  std::ofstream(path, std::ios::binary) << "old contents";
  p.transfer.export_options.export_file_name = path;
  export_with("Enter n");
  EXPECT_TRUE(h.shows("old.txt exists!"));
  EXPECT_TRUE(h.shows("Abandoning operation!  Export using a different name.  Press any key."));
  EXPECT_EQ(read_file(path), "old contents");
}

TEST_F(TransferDialog, OverwriteWarningYReplacesTheFile) {
  make_form(1, 3);
  put(0, 0, "new");
  const std::string path = dir + "/old.txt";
  std::ofstream(path, std::ios::binary) << "old contents";
  p.transfer.export_options.export_file_name = path;
  export_with("Enter y");
  EXPECT_EQ(read_file(path), "new\r\n");
}

TEST_F(TransferDialog, FailedExportSaysSo) {
  make_form(1, 3);
  p.transfer.export_options.export_file_name = dir + "/missing/dir/out.txt";
  export_with("Enter");
  EXPECT_TRUE(h.shows("Error while trying to open"));
  EXPECT_TRUE(h.shows("Could not export text!  Press any key to continue."));
}

// With no block marked, one Enter is enough: it accepts the name and the text goes to the cursor.
// The 15 bytes before the line feed become 8 cells, one for each character.
TEST_F(TransferDialog, ImportUtf8FileAtTheCursor) {
  make_form(3, 20);
  const std::string path = dir + "/in.txt";
  std::ofstream(path, std::ios::binary) << "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\xBC\xE2\x94\x80\n";
  p.transfer.text_import_name = path;
  import_with("Enter");
  EXPECT_EQ(text(0, 0, 8), "caf\x82 \xC4\xC5\xC4");
}

// The first Enter accepts the file name, the second says yes to the block. The block takes 3 of
// the file's 5 lines and the first 3 characters of a line.
TEST_F(TransferDialog, ImportIntoTheMarkedBlockWithEnterForYes) {
  make_form(6, 10);
  for (int l = 0; l < 6; ++l) put(l, 0, "..........");
  EditorView& v = p.form.view;
  v.block_marked = true;
  v.block_first_line = 1;
  v.block_last_line = 3;
  v.block_first_column = 2;
  v.block_last_column = 4;
  const std::string path = dir + "/five.txt";
  std::ofstream(path, std::ios::binary) << "11111\n22222\n33333\n44444\n55555\n";
  p.transfer.text_import_name = path;
  import_with("Enter Enter");
  EXPECT_EQ(text(0, 0, 10), "..........");
  EXPECT_EQ(text(1, 0, 10), "..111.....");
  EXPECT_EQ(text(3, 0, 10), "..333.....");
  EXPECT_EQ(text(4, 0, 10), "..........");
}

// Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
// opened it would hang the test. Enter is the only key, so the refusal has to come without further
// input.
TEST_F(TransferDialog, ImportFromAFifoIsRefusedAtOnce) {
  make_form(2, 10);
  const std::string fifo = dir + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  p.transfer.text_import_name = fifo;
  import_with("Enter");
  EXPECT_TRUE(h.shows("Could not import text!  Press any key to continue."));
}

// Esc leaves without an import, yet the default name has been filled in by then.
TEST_F(TransferDialog, DefaultImportNameLeavesTheFormDirectoriesAlone) {
  make_form(2, 10);
  p.form.names.master_directory = "/srv/forms";
  import_with("Esc");
  EXPECT_EQ(p.form.names.master_directory, "/srv/forms");
  EXPECT_NE(p.transfer.text_import_name.find("YourFile"), std::string::npos);
}

}  // namespace
}  // namespace qlwn::test
