// Times the form file: writing and reading a full 132 x 248 form with mixed
// content (with its windows, on the headless platform), the bytes alone, and
// form_read_info over a directory of 550 form files.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "forms/form_file.h"
#include "platform/headless_platform.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

// Sets only size, cells, flags, numbering, description and formulas, so the caller resets the form
// first.
void fill_mixed(Form& f) {
  FormSettings& s = f.settings;
  s.lines = FORM_MAX_LINES;
  s.columns = FORM_MAX_COLUMNS;
  for (int line = 0; line < s.lines; ++line)
    for (int column = 0; column < s.columns; ++column) {
      // Blank stretches, box lines, text and scattered attributes.
      uint8_t ch = ' ';
      if (line % 6 == 0)
        ch = 196;
      else if (column % 40 == 0)
        ch = 179;
      else if ((line * 31 + column * 7) % 11 < 4)
        ch = static_cast<uint8_t>('A' + (line + column) % 26);
      f.cell(line, column).ch = ch;
      // Protection is tested first, so 0x30 appears only at multiples of 17 up to column 119.
      f.flag(line, column) = static_cast<uint8_t>(column > 120 ? CellFlags::Protected : (column % 17 == 0 ? 0x30 : 0));
    }
  s.auto_number = {true, 2, 200, 6, "", 0};
  s.description = "Benchmark form with mixed content";
  s.has_formulas = true;
  for (int i = 0; i < FORMULA_COUNT; i += 3) s.formulas[i] = "F" + std::to_string(i) + "=SUM(F1..F9)*1.08";
}

// Gives the mean, not the minimum: one pair of clock readings spans the whole loop, which spreads
// the clock's own cost but lets a single slow call raise the figure. `rounds` must be above zero.
template <typename F>
double per_call_us(int rounds, F&& f) {
  auto start = Clock::now();
  for (int i = 0; i < rounds; ++i) f();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / rounds;
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / ("qlwn-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  fill_mixed(p.form);
  std::string path = dir + "/FULL.FRM";
  p.form.settings.file_name = path;

  std::vector<uint8_t> bytes = encode_form(p.form);
  std::printf("full form file: %zu bytes\n", bytes.size());
  double encode_us = per_call_us(200, [&] { bytes = encode_form(p.form); });
  // Declared outside the timed call, so building a Form is not counted and every round decodes
  // into the same object.
  Form decoded;
  double decode_us = per_call_us(200, [&] { decode_form(bytes, decoded); });
  // Must run before the read timing, which needs the file left here. A failure aborts, so that a
  // quick error return is never averaged in as a fast write.
  double write_us = per_call_us(100, [&] {
    if (form_write(p, path) != 0) std::abort();
  });
  double read_us = per_call_us(200, [&] {
    if (form_read(p, path) != FORM_READ_OK) std::abort();
  });
  std::printf("encode_form        %8.1f us\n", encode_us);
  std::printf("decode_form        %8.1f us\n", decode_us);
  std::printf("form_write (file)  %8.1f us  (fsync included)\n", write_us);
  std::printf("form_read (file)   %8.1f us\n", read_us);

  for (int i = 0; i < 550; ++i) {
    p.form.settings.description = "Form number " + std::to_string(i);
    std::vector<uint8_t> b = encode_form(p.form);
    FILE* out = std::fopen((dir + "/F" + std::to_string(i) + ".FRM").c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), out);
    std::fclose(out);
  }
  // One call covers all 550 files, so 5,500 us printed would mean 10 us per file, path building
  // included.
  double info_us = per_call_us(10, [&] {
    FormInfo info;
    for (int i = 0; i < 550; ++i) form_read_info(p, dir + "/F" + std::to_string(i) + ".FRM", info);
  });
  std::printf("form_read_info x550 %7.1f us\n", info_us);
  std::filesystem::remove_all(dir);
  return 0;
}
