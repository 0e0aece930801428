// Feeds arbitrary bytes to the manual as its index and text files and shows
// the pages the index names, turning through them with keys. The first two
// bytes say how long the index file is; the rest is the text file.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "manual/manual.h"
#include "platform/file_io.h"

using namespace qlwn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t index_size = std::min<size_t>((data[0] | data[1] << 8) % (MANUAL_INDEX_BYTES + 8), size - 2);
  const std::string& dir = fuzz::scratch_dir();
  fuzz::write_file(join_path(dir, MANUAL_INDEX_FILE), data + 2, index_size);
  fuzz::write_file(join_path(dir, MANUAL_TEXT_FILE), data + 2 + index_size, size - 2 - index_size);

  fuzz::HeadlessRun run;
  Program& p = run.p();
  p.config.help_directory = dir;
  p.manual.data_directory.clear();
  manual_load_index(p);
  if (p.manual.directory != dir) std::abort();

  // The first few locations the index names, as a help context of pages.
  HelpList pages;
  for (const ManualIndexEntry& e : p.manual.index)
    if (e.location != 0 && pages.count < 6) pages.locations[pages.count++] = e.location;
  if (pages.count == 0) pages.locations[pages.count++] = 1;
  run.platform.type("PgDn PgDn End Home PgUp Esc");
  run.run([&] { manual_show_pages(p, pages); });
  return 0;
}
