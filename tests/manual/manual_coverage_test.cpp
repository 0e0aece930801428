// The manual built with the program has a page, of a size that fits the
// viewer, for every help location the program uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace qlwn {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every number written inside HelpList{...} in the program's sources.
std::set<int> locations_in_sources() {
  std::set<int> found;
  const std::regex list(R"(HelpList\{([0-9,\s]*)\})"), number(R"(\d+)");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QLWN_SOURCE_DIR) / "src")) {
    std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::string text = read_bytes(entry.path());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), list); m != std::sregex_iterator(); ++m) {
      std::string inside = (*m)[1].str();
      for (auto n = std::sregex_iterator(inside.begin(), inside.end(), number); n != std::sregex_iterator(); ++n)
        found.insert(std::stoi(n->str()));
    }
  }
  return found;
}

struct ManualFiles {
  std::string text = read_bytes(fs::path(QLWN_BINARY_DIR) / "QLWN_HM.TXT");
  std::string index = read_bytes(fs::path(QLWN_BINARY_DIR) / "QLWN_HM.INX");
  // The page of a location, or nullopt-like empty flag.
  bool page(int location, std::string& out) const {
    for (size_t e = 0; e + 6 <= index.size(); e += 6) {
      int loc = static_cast<unsigned char>(index[e]) | static_cast<unsigned char>(index[e + 1]) << 8;
      if (loc != location) continue;
      size_t offset = 0;
      for (int i = 3; i >= 0; --i) offset = offset << 8 | static_cast<unsigned char>(index[e + 2 + i]);
      if (offset >= text.size()) return false;
      size_t end = text.find('#', offset);
      out = text.substr(offset, end == std::string::npos ? std::string::npos : end - offset);
      return true;
    }
    return false;
  }
};

TEST(ManualFiles, EveryLocationTheProgramSetsHasAPageThatFits) {
  ManualFiles m;
  ASSERT_EQ(m.index.size(), 1800u);
  std::set<int> wanted = locations_in_sources();
  // The Manual menus and the main screens, whether or not their code exists.
  for (int loc : {15, 20, 21, 22, 150, 154, 1000, 20050, 20409, 20805, 20900, 20950, 21100, 21516, 21700})
    wanted.insert(loc);
  for (int loc : wanted) {
    std::string page;
    ASSERT_TRUE(m.page(loc, page)) << "no page for help location " << loc;
    EXPECT_FALSE(page.empty()) << loc;
    int lines = 0, width = 0;
    for (char c : page) {
      if (c == '\n') {
        ++lines;
        width = 0;
      } else if (c != 30 && c != 31 && ++width > 77) {
        ADD_FAILURE() << "line wider than 77 in page " << loc;
        break;
      }
    }
    EXPECT_LE(lines, 22) << loc;
  }
}

}  // namespace
}  // namespace qlwn
