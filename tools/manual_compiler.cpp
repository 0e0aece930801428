// Builds the on-line manual: reads the page sources in a manual directory
// (UTF-8 text, one "@page N title" line before each page) and writes
// QLWN_HM.TXT (the pages in code page 437, each ended by "#") and
// QLWN_HM.INX (300 entries of a 16-bit location and a 32-bit offset, both
// little-endian; 1800 bytes).
//
// It refuses to write anything when a page is missing for a location the
// program uses (every number inside HelpList{...} in the sources, and every
// location in the manual's locations.list), when a page has more than 22
// lines or a line of more than 77 characters, when a page holds "#" or a
// character that would act as a control code, or when more than 300 pages
// exist.
//
// Usage: manual_compiler MANUAL_DIR SOURCE_DIR OUTPUT_DIR
//   SOURCE_DIR may be "-" to check only against locations.list.
//
// Mark-up inside pages: "{" and "}" switch the text colour (byte 30), "[!"
// and "!]" switch the background (byte 31); "{{" and "}}" stand for the
// braces themselves.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int MAX_LINES = 22;
constexpr int MAX_WIDTH = 77;
constexpr int INDEX_ENTRIES = 300;
// Two bytes of location and four of offset, as main appends them with put_le.
constexpr int ENTRY_BYTES = 6;
// Bytes 30 and 31 also have pictures in code page 437. As switches they are lost as characters, so
// convert_line refuses those two pictures in a source.
constexpr uint8_t TEXT_SWITCH = 30;
constexpr uint8_t BACK_SWITCH = 31;

// Unicode code points of code page 437, bytes 0 to 255 (byte 0 has none).
// clang-format off
constexpr char32_t CP437[256] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640,
    0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193,
    0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, ' ',    '!',    '"',    '#',    '$',    '%',    '&',
    '\'',   '(',    ')',    '*',    '+',    ',',    '-',    '.',    '/',    '0',    '1',    '2',    '3',
    '4',    '5',    '6',    '7',    '8',    '9',    ':',    ';',    '<',    '=',    '>',    '?',    '@',
    'A',    'B',    'C',    'D',    'E',    'F',    'G',    'H',    'I',    'J',    'K',    'L',    'M',
    'N',    'O',    'P',    'Q',    'R',    'S',    'T',    'U',    'V',    'W',    'X',    'Y',    'Z',
    '[',    '\\',   ']',    '^',    '_',    '`',    'a',    'b',    'c',    'd',    'e',    'f',    'g',
    'h',    'i',    'j',    'k',    'l',    'm',    'n',    'o',    'p',    'q',    'r',    's',    't',
    'u',    'v',    'w',    'x',    'y',    'z',    '{',    '|',    '}',    '~',    0x2302, 0x00C7, 0x00FC,
    0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4,
    0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF,
    0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C,
    0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584,
    0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398,
    0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7,
    0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

struct Page {
  // Zero marks a page whose header had a location out of range; main passes over it.
  int location = 0;
  std::string where;  // file:line of the "@page" line
  std::string bytes;  // code page 437, mark-up turned into switches
};

// Problems are collected instead of ending the run, so one run reports them together. An empty
// list is main's condition for writing the manual.
struct Errors {
  std::vector<std::string> list;
  void add(const std::string& where, const std::string& what) { list.push_back(where + ": " + what); }
};

// Decodes one UTF-8 character at text[i]; advances i. Returns 0xFFFD for a
// malformed sequence.
char32_t next_utf8(const std::string& text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i++);
  if (b < 0x80) return b;
  // The lead byte tells how many bytes follow. One from 0x80 to 0xBF can only continue a
  // character, so it is malformed here.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the payload of the lead byte: five bits, four or three for one, two or three
  // further bytes. For E2 86 91 it leaves 2; adding six bits twice gives 0x86 and then 0x2191, the
  // up arrow.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so decoding resumes with it. 0xFFFD is not in CP437, and
    // convert_line therefore reports the malformed sequence as a character that cannot be shown.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (byte(i++) & 0x3F);
  }
  return cp;
}

int cp437_byte(char32_t cp) {
  // Starts at 1 because entry 0 is only a filler; a NUL in a source thus gives -1. So do other raw
  // control codes, since the table has pictures in their places.
  for (int b = 1; b < 256; ++b)
    if (CP437[b] == cp) return b;
  return -1;
}

// Turns one source line into page bytes; returns its visible width.
int convert_line(const std::string& line, const std::string& where, std::string& out, Errors& errors) {
  // Counts characters, not bytes: "{Esc}[!x!]" becomes 8 bytes, four of them switches, but its
  // width is 4.
  int width = 0;
  size_t i = 0;
  while (i < line.size()) {
    // Doubled braces must be tested before single ones, or "{{" would become two switches. At the
    // end of the line compare sees just the one character left and does not match.
    if (line.compare(i, 2, "{{") == 0 || line.compare(i, 2, "}}") == 0) {
      out += line[i];
      i += 2;
      ++width;
      continue;
    }
    // Both braces give the same byte, which toggles the colour and adds nothing to the width.
    if (line[i] == '{' || line[i] == '}') {
      out += static_cast<char>(TEXT_SWITCH);
      ++i;
      continue;
    }
    if (line.compare(i, 2, "[!") == 0 || line.compare(i, 2, "!]") == 0) {
      out += static_cast<char>(BACK_SWITCH);
      i += 2;
      continue;
    }
    // next_utf8 has moved i past the character, so the branches below may continue without
    // advancing it.
    char32_t cp = next_utf8(line, i);
    // The compiled text marks the end of each page with this character, so one inside would cut
    // the page short.
    if (cp == '#') {
      errors.add(where, "\"#\" ends a page and cannot stand inside one");
      continue;
    }
    if (cp == '\t') {
      errors.add(where, "tab character (use blanks)");
      continue;
    }
    int b = cp437_byte(cp);
    // Bytes 10, 13, 30 and 31 do have pictures in the table, so a valid character such as U+25B2
    // gets this far as byte 30. In a page it would act as a line end or a switch.
    if (b < 0 || b == 10 || b == 13 || b == TEXT_SWITCH || b == BACK_SWITCH) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
      errors.add(where, std::string("character ") + buf + " cannot be shown in a page");
      continue;
    }
    out += static_cast<char>(b);
    ++width;
  }
  return width;
}

std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Sources with CR LF line ends give the same lines as those with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Goes through the lines once, gathering those below a header in body; finish converts them when
// the next header or the end of the file comes. While page is null, before the first header or
// after a malformed one, lines are dropped.
void read_pages(const fs::path& file, std::vector<Page>& pages, Errors& errors) {
  std::vector<std::string> lines = read_lines(file);
  static const std::regex header(R"(^@page\s+(\d+)(\s.*)?$)");
  // Points into pages, so the next push_back may make it dangle. finish therefore has to run
  // before a new page is added.
  Page* page = nullptr;
  std::vector<std::string> body;
  int body_start = 0;
  auto finish = [&] {
    if (!page) return;
    while (!body.empty() && body.back().find_first_not_of(' ') == std::string::npos) body.pop_back();
    // Blank lines at the end of the page have been taken off by now and do not count towards the
    // limit.
    if (static_cast<int>(body.size()) > MAX_LINES)
      errors.add(page->where,
                 "page has " + std::to_string(body.size()) + " lines, at most " + std::to_string(MAX_LINES) + " fit");
    for (size_t k = 0; k < body.size(); ++k) {
      std::string where = file.string() + ":" + std::to_string(body_start + k + 1);
      std::string line = body[k];
      while (!line.empty() && line.back() == ' ') line.pop_back();
      int width = convert_line(line, where, page->bytes, errors);
      if (width > MAX_WIDTH)
        errors.add(where, "line is " + std::to_string(width) + " characters wide, at most " +
                              std::to_string(MAX_WIDTH) + " fit");
      // Each line ends in byte 10, the reason why the picture with that code is refused in the
      // text.
      page->bytes += '\n';
    }
    body.clear();
  };
  for (size_t n = 0; n < lines.size(); ++n) {
    std::smatch m;
    // Any line that begins with "@page" ends the page before it, even when the header then proves
    // malformed.
    if (lines[n].rfind("@page", 0) == 0) {
      finish();
      if (!std::regex_match(lines[n], m, header)) {
        errors.add(file.string() + ":" + std::to_string(n + 1), "malformed page header");
        page = nullptr;
        continue;
      }
      // Six digits are enough to see that a number is too large, and they keep stol from throwing
      // on a very long one: 1234567 is cut to 123456, which is still refused.
      long loc = std::stol(m[1].str().substr(0, 6));
      pages.push_back(Page{});
      page = &pages.back();
      page->where = file.string() + ":" + std::to_string(n + 1);
      // The page stays in the list with location 0, so that its lines are still checked and their
      // errors reported in the same run.
      if (loc < 1 || loc > 65534) {
        errors.add(page->where, "location must lie between 1 and 65534");
        loc = 0;
      }
      page->location = static_cast<int>(loc);
      body_start = static_cast<int>(n + 1);
    } else if (page) {
      body.push_back(lines[n]);
    }
  }
  finish();
}

// locations.list: a location or a range "A-B" at the start of each line;
// the rest of the line names the screen. Lines starting with ";" are notes.
void read_location_list(const fs::path& file, std::map<int, std::string>& wanted, Errors& errors) {
  std::vector<std::string> lines = read_lines(file);
  static const std::regex entry(R"(^\s*(\d+)(\s*-\s*(\d+))?\b.*$)");
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    // The first test also guards the second: a blank line has no first character to look up.
    if (line.find_first_not_of(" ") == std::string::npos || line[line.find_first_not_of(" ")] == ';') continue;
    std::smatch m;
    std::string where = file.string() + ":" + std::to_string(n + 1);
    if (!std::regex_match(line, m, entry)) {
      errors.add(where, "expected a location or a range");
      continue;
    }
    long first = std::stol(m[1].str().substr(0, 6));
    long last = m[3].matched ? std::stol(m[3].str().substr(0, 6)) : first;
    // The limit on the length of a range also bounds the loop below, so a slip in the second
    // number does not fill the map with thousands of locations.
    if (first < 1 || last > 65534 || last < first || last - first > 300) {
      errors.add(where, "bad location range");
      continue;
    }
    // emplace keeps the entry that is already there, so a missing page is reported at the place
    // where its location was first met.
    for (long loc = first; loc <= last; ++loc) wanted.emplace(static_cast<int>(loc), where);
  }
}

// Every number inside HelpList{...} in the program's sources.
void scan_sources(const fs::path& dir, std::map<int, std::string>& wanted, Errors& errors) {
  // Matches only lists written as plain numbers, blanks and commas; \s lets such a list run over
  // several lines.
  static const std::regex list(R"(HelpList\{([0-9,\s]*)\})");
  static const std::regex number(R"(\b(\d+)\b)");
  std::error_code ec;
  // With an error code the iterator does not throw when a directory cannot be read. The loop ends
  // instead, and the check after it turns the code into an error.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string ext = it->path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::vector<std::string> lines = read_lines(it->path());
    // The lines are joined again so that the expression can match across line ends; line_starts
    // keeps the offset at which each one begins.
    std::string text;
    std::vector<size_t> line_starts;
    for (const std::string& l : lines) {
      line_starts.push_back(text.size());
      text += l + "\n";
    }
    for (auto m = std::sregex_iterator(text.begin(), text.end(), list); m != std::sregex_iterator(); ++m) {
      size_t pos = static_cast<size_t>(m->position(0));
      size_t line = std::upper_bound(line_starts.begin(), line_starts.end(), pos) - line_starts.begin();
      std::string where = it->path().string() + ":" + std::to_string(line);
      std::string inside = (*m)[1].str();
      for (auto k = std::sregex_iterator(inside.begin(), inside.end(), number); k != std::sregex_iterator(); ++k) {
        long loc = std::stol((*k)[1].str().substr(0, 6));
        if (loc < 1 || loc > 65534)
          errors.add(where, "help location " + (*k)[1].str() + " is outside 1 to 65534");
        else
          wanted.emplace(static_cast<int>(loc), where);
      }
    }
  }
  if (ec) errors.add(dir.string(), "cannot read the sources: " + ec.message());
}

// Low byte first, whatever the machine's own byte order: 300 in two bytes is 2C 01.
void put_le(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// Writes beside the target and renames over it, so a half-written file never stands under the
// final name. The temporary file is in the same directory because a rename cannot cross file
// systems.
bool write_file(const fs::path& path, const std::string& bytes) {
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, since the last buffered bytes are written here and a full disk may
    // show only now.
    out.close();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: manual_compiler MANUAL_DIR SOURCE_DIR|- OUTPUT_DIR\n";
    return 2;
  }
  fs::path manual_dir = argv[1], out_dir = argv[3];
  std::string source_dir = argv[2];
  Errors errors;
  std::vector<Page> pages;
  std::map<int, std::string> wanted;

  std::vector<fs::path> files;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(manual_dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  if (ec) errors.add(manual_dir.string(), "cannot read the manual directory: " + ec.message());
  // Directory order is unspecified. Sorting gives the same messages on every run and settles which
  // of two pages for one location is named as the earlier.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) read_pages(f, pages, errors);
  if (fs::exists(manual_dir / "locations.list")) read_location_list(manual_dir / "locations.list", wanted, errors);
  if (source_dir != "-") scan_sources(source_dir, wanted, errors);

  // Holds pointers into pages, which is complete by now and must not grow while the map is in use.
  // Being a map, it also puts the pages in order of location.
  std::map<int, const Page*> by_location;
  for (const Page& p : pages) {
    if (p.location == 0) continue;
    auto [it, fresh] = by_location.emplace(p.location, &p);
    if (!fresh)
      errors.add(p.where, "location " + std::to_string(p.location) + " already has a page at " + it->second->where);
  }
  // Pages that nobody asks for are accepted; only a wanted location without a page is an error.
  for (const auto& [loc, where] : wanted)
    if (!by_location.count(loc)) errors.add(where, "help location " + std::to_string(loc) + " has no manual page");
  if (by_location.size() > INDEX_ENTRIES)
    errors.add(manual_dir.string(),
               std::to_string(by_location.size()) + " pages, the index holds " + std::to_string(INDEX_ENTRIES));

  fs::path txt_path = out_dir / "QLWN_HM.TXT", inx_path = out_dir / "QLWN_HM.INX";
  if (!errors.list.empty()) {
    for (const std::string& e : errors.list) std::cerr << e << "\n";
    std::cerr << "manual_compiler: " << errors.list.size() << " error(s); no manual written\n";
    // An earlier manual is deleted as well, so that it cannot be taken for the result of this run.
    // A file that does not exist is no error for remove.
    fs::remove(txt_path, ec);
    fs::remove(inx_path, ec);
    return 1;
  }

  std::string text, index;
  for (const auto& [loc, page] : by_location) {
    put_le(index, static_cast<uint16_t>(loc), 2);
    // The size before the page is appended is the page's offset. If the first page has 100 bytes,
    // it starts at 0 and the second at 101, after the "#".
    put_le(index, static_cast<uint32_t>(text.size()), 4);
    text += page->bytes;
    text += '#';
  }
  // Fills the unused entries with zeros up to the fixed size; location 0 cannot be mistaken for a
  // page, since none is accepted with it.
  index.resize(INDEX_ENTRIES * ENTRY_BYTES, '\0');
  // The code is not looked at here: without the directory, write_file fails and the message below
  // is given.
  fs::create_directories(out_dir, ec);
  if (!write_file(txt_path, text) || !write_file(inx_path, index)) {
    std::cerr << "manual_compiler: cannot write the manual into " << out_dir << "\n";
    return 1;
  }
  return 0;
}
