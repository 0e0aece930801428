#include <vector>

#include "manual/manual.h"
#include "platform/child_process.h"
#include "platform/file_io.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Fills the index from one directory; false when no index could be read.
bool load_from(ManualState& m, const std::string& directory) {
  auto read = read_file_prefix(manual_file(directory, MANUAL_INDEX_FILE), MANUAL_INDEX_BYTES);
  if (!read) return false;
  const uint8_t* bytes = read->data();
  long n = static_cast<long>(read->size());
  // Whole entries only: a partial entry at the end of a short file is ignored.
  for (long e = 0; e < n / MANUAL_ENTRY_BYTES; ++e) {
    const uint8_t* b = bytes + e * MANUAL_ENTRY_BYTES;
    m.index[e].location = static_cast<uint16_t>(b[0] | b[1] << 8);
    m.index[e].offset = static_cast<uint32_t>(b[2]) | static_cast<uint32_t>(b[3]) << 8 |
                        static_cast<uint32_t>(b[4]) << 16 | static_cast<uint32_t>(b[5]) << 24;
  }
  m.directory = directory;
  return true;
}

}  // namespace

std::string manual_file(const std::string& directory, const char* name) {
  return find_file_any_case(join_path(directory, name));
}

void manual_load_index(Program& p) {
  ManualState& m = p.manual;
  m.index.fill(ManualIndexEntry{});
  m.directory = p.config.help_directory;
  std::vector<std::string> candidates{p.config.help_directory};
  if (!p.config.help_directory.empty()) candidates.push_back("");  // the current directory
  if (!m.data_directory.empty()) candidates.push_back(m.data_directory);
  // Beside the program, as an install under any prefix or a moved tree has it.
  std::string beside = executable_directory();
  if (!beside.empty()) candidates.push_back(beside + "/../share/qlwn");
  m.searched = candidates;
  for (const std::string& dir : candidates) {
    if (load_from(m, dir)) return;
    m.index.fill(ManualIndexEntry{});
  }
}

bool manual_index_loaded(const ManualState& m) {
  for (const ManualIndexEntry& e : m.index)
    if (e.location != 0) return true;
  return false;
}

long manual_find(const ManualState& m, uint16_t location) {
  if (location == 0) return -1;  // empty entries never match
  for (const ManualIndexEntry& e : m.index)
    if (e.location == location) return static_cast<long>(e.offset);
  return -1;
}

}  // namespace qlwn
