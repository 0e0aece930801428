// The on-line manual: pages filed under help locations in QLWN_HM.TXT, found
// through the 300-entry index QLWN_HM.INX. F1 shows the pages of the current
// help context; the Manual menus show fixed sets of pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace qlwn {

struct Program;
struct WindowRecord;

constexpr int MANUAL_INDEX_ENTRIES = 300;
constexpr int MANUAL_ENTRY_BYTES = 6;
constexpr int MANUAL_INDEX_BYTES = MANUAL_INDEX_ENTRIES * MANUAL_ENTRY_BYTES;  // 1800
constexpr char MANUAL_TEXT_FILE[] = "QLWN_HM.TXT";
constexpr char MANUAL_INDEX_FILE[] = "QLWN_HM.INX";
// A page never needs more than 22 lines of 77 characters; anything much
// longer is a damaged file, and reading stops there.
constexpr int MANUAL_PAGE_LIMIT = 16384;

struct ManualIndexEntry {
  uint16_t location = 0;  // 0: empty entry
  uint32_t offset = 0;    // byte offset of the page in the text file
};

struct ManualState {
  std::array<ManualIndexEntry, MANUAL_INDEX_ENTRIES> index{};
  // The directory the manual is read from: where the index was found, else
  // the configured help directory.
  std::string directory;
  // Where an installed copy of the manual lives; looked at last.
#ifdef QLWN_DATA_DIR
  std::string data_directory = QLWN_DATA_DIR;
#else
  std::string data_directory;
#endif
  // Every directory the last index load looked in, in order ("" is the
  // current directory).
  std::vector<std::string> searched;
};

// A manual file in a directory, its name in any letter case; empty when
// there is none.
std::string manual_file(const std::string& directory, const char* name);

// Reads the index: from the configured help directory, else the current
// directory, else the installed data directory. With no readable index every
// entry stays empty. Called after start-up and after each configuration load
// or save.
void manual_load_index(Program& p);

// Whether the last index load found an index.
bool manual_index_loaded(const ManualState& m);

// The offset of a location's page (the first index entry for it), or -1.
long manual_find(const ManualState& m, uint16_t location);

// The viewer on the current help context.
void manual_show_context(Program& p);

// Writes one location's page into the viewer window (from its cursor on).
void manual_show_page(Program& p, WindowRecord& w, uint16_t location);

// The pages a Manual menu item shows (main menu codes 101 to 111, editor menu
// codes 101 to 107); an empty list for other codes.
HelpList manual_main_menu_pages(int code);
HelpList manual_editor_menu_pages(int code);

// Shows a fixed set of pages; the help context is put back afterwards.
void manual_show_pages(Program& p, const HelpList& pages);

}  // namespace qlwn
