// A program with a small form, an installed printer type and a file sink,
// for tests of the printer byte streams.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "print/print_run.h"
#include "print/print_setup.h"
#include "print/printer_types.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn::test {

inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string seq(const Configuration& c, int n) {
  const Sequence& s = c.sequences[n - 1];
  return std::string(s.bytes.begin(), s.bytes.begin() + s.count);
}

inline void set_seq(Configuration& c, int n, const std::string& bytes) {
  Sequence& s = c.sequences[n - 1];
  s = Sequence{};
  for (char b : bytes) s.bytes[s.count++] = static_cast<uint8_t>(b);
}

// A program with a 2 x 8 form, the given printer type and a file sink.
struct PrintFixture {
  explicit PrintFixture(char type) {
    dir = test::make_temp_dir("print");
    sink = dir + "/LPT1.PRN";
    Program& p = h.p();
    fill_default_configuration(p.config, true);
    install_printer_type(p.config, type);
    p.printer.targets[0] = sink;
    p.form.settings.lines = 2;
    p.form.settings.columns = 8;
    p.form.settings.print_defaults = PrintDefaults::defaults();
    reset_print_options(p);
    p.print_options.lines_per_page = 0;  // no page filling unless a test asks
    line(0, "ABCDEFGH");
    line(1, "12345678");
  }
  void line(int l, const std::string& text, uint8_t flags = 0) {
    for (int c = 0; c < 8; ++c) {
      h.p().form.cell(l, c).ch = static_cast<uint8_t>(text[c]);
      h.p().form.flag(l, c) = flags;
    }
  }
  std::string print() {
    h.run_until_keys_end([&] { print_form(h.p()); });
    return file_text(sink);
  }
  Configuration& config() { return h.p().config; }
  PrintOptions& options() { return h.p().print_options; }

  test::HeadlessProgram h;
  std::string dir;
  std::string sink;
};

}  // namespace qlwn::test
