// Builds a form directory from arbitrary bytes (file names and file
// contents), scans it, reads every header and sorts the list as the forms
// directory does, and checks what the list may show: no hidden or temporary
// file, and only sizes the form reader accepts.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "directory/directory.h"
#include "forms/form_model.h"
#include "fuzz_support.h"

using namespace qlwn;

namespace {

// Input: records of [name length][name][content length, 2 bytes][content].
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool take(size_t n, const uint8_t*& out) {
    if (size - at < n) return false;
    out = data + at;
    at += n;
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string dir = fuzz::scratch_dir() + "/forms";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directory(dir);
  // A temporary file that an interrupted save left: never listed.
  fuzz::write_file(dir + "/.A.FRM.qlwn-1-abcdef", data, size);

  const char sort_fields[] = "NLCDAF";
  const bool completed = data[0] & 1;
  const char sort_field = sort_fields[(data[0] >> 1) % 6];
  const bool backwards = data[0] & 0x80;
  Reader in{data, size, 1};
  int files = 0;
  const uint8_t* p = nullptr;
  while (files < 12 && in.take(1, p)) {
    size_t name_length = *p % 20;
    const uint8_t* name_bytes = nullptr;
    const uint8_t* length_bytes = nullptr;
    if (!in.take(name_length, name_bytes) || !in.take(2, length_bytes)) break;
    std::string name(reinterpret_cast<const char*>(name_bytes), name_length);
    for (char& c : name)
      if (c == '/' || c == 0) c = '_';
    // Most names get a form extension, in either case, so that most files
    // are listed.
    if (!name.empty() && name[0] & 1) name += (name[0] & 2) ? ".frm" : (completed ? ".FOF" : ".FRM");
    if (name.empty() || name == "." || name == "..") continue;
    size_t content_length = std::min<size_t>(length_bytes[0] | length_bytes[1] << 8, size - in.at);
    const uint8_t* content = nullptr;
    in.take(content_length, content);
    fuzz::write_file(dir + "/" + name, content, content_length);
    ++files;
  }

  fuzz::HeadlessRun run;
  Program& prog = run.p();
  prog.directory.sort_field = sort_field;
  prog.directory.sort_direction = backwards ? 'B' : 'F';
  int count = directory_scan(prog, dir + (completed ? "/*.FOF" : "/*.FRM"));
  if (count < 0 || count > files) std::abort();
  run.run([&] { directory_read_info(prog); });
  for (const DirEntry& e : prog.directory.entries) {
    if (e.name.empty() || e.name[0] == '.') std::abort();
    bool sized = e.lines != 0 || e.columns != 0;
    if (sized && (e.lines < FORM_MIN_LINES || e.lines > FORM_MAX_LINES || e.columns < FORM_MIN_COLUMNS ||
                  e.columns > FORM_MAX_COLUMNS))
      std::abort();
    if (directory_row_text(e).size() > 120) std::abort();
  }
  return 0;
}
