// Batch printing scenarios: a fresh headless program per run of a main menu
// command, forms and a database in a temporary directory, the printer sink
// a file there (printer type A: each form line as CR, its text, CR LF).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_menu_items.h"
#include "forms/encryption.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "platform/file_io.h"
#include "platform/printer_sink.h"
#include "print/printer_types.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu.h"
#include "shell/main_menu_items.h"
#include "support/form_cells.h"
#include "support/headless_program.h"

namespace qlwn::test {

struct BatchRun {
  std::unique_ptr<HeadlessProgram> h;
  bool ended = false;
  std::string printed;  // the sink's bytes; empty when nothing was printed
  Program& p() { return h->p(); }
  bool shows(const std::string& text) const { return h->shows(text); }
  int bells() const { return h->platform.bell_count(); }
};

struct BatchTest : ::testing::Test {
  std::string dir = make_temp_dir("batch");
  std::string sink = dir + "/LPT1.PRN";
  char printer_type = 'A';  // the type the programs of the test install

  void TearDown() override { std::filesystem::remove_all(dir); }

  // A program with the directories at `dir`, `printer_type` and the sink.
  std::unique_ptr<HeadlessProgram> program(const std::string& port = "") {
    auto h = std::make_unique<HeadlessProgram>();
    Program& p = h->p();
    set_default_configuration(p);
    install_printer_type(p.config, printer_type);
    p.config.frm_directory = dir;
    p.config.fof_directory = dir;
    form_names_setup(p);
    build_main_menu(p.menus.main_menu);
    build_editor_menu(p.menus.editor_menu);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
    p.printer.targets[0] = port.empty() ? sink : port;
    return h;
  }

  // Runs `body` on a fresh program with the keys; `pressed` is a key that
  // is waiting at once after the last of them (a key pressed while the
  // program is busy), and `then` the keys after it.
  template <typename F>
  BatchRun run(F&& body, const std::string& keys, const std::string& port = "", int pressed = 0,
               const std::string& then = "") {
    std::filesystem::remove(sink);
    BatchRun r;
    r.h = program(port);
    r.h->keys(keys);
    if (pressed) r.h->platform.press(pressed);
    if (!then.empty()) r.h->keys(then);
    r.ended = r.h->run_until_keys_end([&] { body(r.h->p()); });
    prn_close(r.h->p().printer);
    if (auto bytes = read_whole_file(sink)) r.printed.assign(bytes->begin(), bytes->end());
    return r;
  }
  BatchRun dispatch(int code, const std::string& keys, const std::string& port = "", int pressed = 0,
                    const std::string& then = "") {
    return run([code](Program& p) { main_menu_dispatch(p, code); }, keys, port, pressed, then);
  }

  // Writes a form whose lines are given as text. In a completed form every
  // character but "^" and blank is protected; "#" stands for a protected
  // "^". Returns the path.
  std::string write_form(const std::string& name, int16_t kind, const std::vector<std::string>& lines, int columns,
                         const std::string& print_letters = "", int copies = 1, const std::string& key = "") {
    auto h = program();
    Program& q = h->p();
    q.form.settings.type = kind;
    q.form.settings.lines = static_cast<int>(lines.size());
    q.form.settings.columns = columns;
    for (size_t l = 0; l < lines.size(); ++l)
      for (size_t c = 0; c < lines[l].size(); ++c) {
        char ch = lines[l][c];
        bool is_protected = kind == FORM_COMPLETED && ch != '^' && ch != ' ';
        put_text(q.form, static_cast<int>(l), static_cast<int>(c), std::string(1, ch == '#' ? '^' : ch),
                 is_protected ? CellFlags::Protected : 0);
      }
    if (!print_letters.empty()) {
      for (size_t i = 0; i < PrintDefaults::LETTER_COUNT; ++i)
        q.form.settings.print_defaults.letters[i] = print_letters[i];
      q.form.settings.print_defaults.copies = static_cast<uint8_t>(copies);
    }
    if (!key.empty()) {
      h->keys("\"" + key + "\" Enter");
      h->run_until_keys_end([&] { toggle_encryption(q); });
      EXPECT_TRUE(q.form.settings.encrypted);
    }
    std::string path = dir + "/" + name;
    q.form.settings.file_name = path;
    EXPECT_EQ(form_write(q, path), 0);
    return path;
  }

  void write_file(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(write_file_atomically(dir + "/" + name, bytes));
  }
};

// How often `text` occurs in `s`.
inline int occurrences(const std::string& s, const std::string& text) {
  int n = 0;
  for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1)) ++n;
  return n;
}

}  // namespace qlwn::test
