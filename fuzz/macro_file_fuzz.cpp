// Feeds arbitrary bytes to the macro file reader as a macro file, then runs
// what the program does with such a file: the listing, the sort, and the
// autostart macro played through the key reader. The sort must keep every
// record and order them by key; playback must end by itself.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "macros/key_reader.h"
#include "macros/macro_autostart.h"
#include "macros/macro_file.h"
#include "platform/key_codes.h"

using namespace qlwn;

namespace {

// Keys a played macro must not reach in a fuzz run: Ctrl+X starts a shell,
// and Alt+= opens the Macro Menu, whose answers could name and write files
// anywhere.
constexpr int CTRL_X = 24;

void keep_to_the_scratch_directory(std::vector<MacroRecord>& records) {
  for (MacroRecord& r : records)
    for (uint16_t& k : r.keys)
      if (k == CTRL_X || k == keys::ALT_EQUALS) k = 'x';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Relative names the program makes stay in the scratch directory.
  if (::chdir(fuzz::scratch_dir().c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = fuzz::scratch_dir() + "/FUZZ.MAC";
  fuzz::write_file(name, data, size);
  std::vector<MacroRecord> records;
  if (!macro_file_read(name, records)) std::abort();
  if (records.size() != size / MACRO_RECORD_SIZE) std::abort();
  for (const MacroRecord& r : records)
    if (r.count > MACRO_MAX_KEYS || r.description.size() > MACRO_DESCRIPTION_MAX) std::abort();

  // Listing and sorting the file through the program.
  {
    fuzz::HeadlessRun run;
    run.p().macro_file_name = name;
    run.run([&] { macro_show(run.p()); });
    run.run([&] { macro_sort(run.p()); });
    std::vector<MacroRecord> sorted;
    if (!macro_file_read(name, sorted) || sorted.size() != records.size()) std::abort();
    for (size_t i = 1; i < sorted.size(); ++i)
      if (sorted[i].key < sorted[i - 1].key) std::abort();
  }

  // The autostart macro and every macro it plays, until the keys run out.
  keep_to_the_scratch_directory(records);
  if (!macro_file_write(name, records)) std::abort();
  fuzz::HeadlessRun run;
  run.p().macro_file_name = name;
  // A macro that played itself for ever would show as a time-out.
  run.run([&] {
    macro_autostart(run.p());
    for (;;) key_get(run.p());
  });
  return 0;
}
