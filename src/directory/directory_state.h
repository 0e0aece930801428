// The forms directory: the table of forms found in a directory, with their
// sizes, dates, print letters, descriptions and tags.
#pragma once

#include <string>
#include <vector>

namespace qlwn {

constexpr size_t DIRECTORY_MAX_ENTRIES = 550;
constexpr int DIRECTORY_LIST_ROWS = 15;

struct DirEntry {
  std::string name;      // the file name as the directory holds it
  std::string modified;  // "MM/DD/YY"
  bool tagged = false;
  int lines = 0;
  int columns = 0;
  std::string print_letters;  // the first 8 print option letters
  std::string description;    // up to 30 characters
  bool deleted = false;       // the form was deleted from the list
};

struct DirectoryState {
  std::vector<DirEntry> entries;
  bool truncated = false;     // more forms matched than the list holds
  std::string directory;      // the directory being listed, as typed
  bool completed = false;     // listing completed forms (FOF) rather than masters
  char sort_field = 'N';      // N L C D A F
  char sort_direction = 'F';  // F forwards, B backwards
  std::string search_text;    // kept in upper case for the run
};

}  // namespace qlwn
