#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "directory/directory.h"
#include "platform/file_io.h"
#include "shell/program.h"

namespace qlwn {

namespace {

std::string mm_dd_yy(time_t when) {
  struct tm t {};
  localtime_r(&when, &t);
  char text[32];
  // Years before 1900 would give a negative remainder.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, (t.tm_year % 100 + 100) % 100);
  return text;
}

}  // namespace

std::string directory_file_date(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  return mm_dd_yy(st.st_mtime);
}

int directory_scan(Program& p, const std::string& pattern) {
  DirectoryState& d = p.directory;
  d.entries.clear();
  d.truncated = false;
  size_t slash = pattern.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
  std::string glob = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  // The list remembers where it is and which kind it shows, for the paths
  // of its entries and for reading them.
  d.directory = dir.size() > 1 ? dir.substr(0, dir.size() - 1) : dir;
  d.completed = glob.size() >= 4 && strcasecmp(glob.c_str() + glob.size() - 4, ".FOF") == 0;
  // The list holds the first 550 found; one more found says the list is cut.
  // Files past that are neither stat'ed nor dated nor sorted.
  std::vector<DirectoryFile> files = list_regular_files(d.directory, glob, DIRECTORY_MAX_ENTRIES + 1);
  if (files.size() > DIRECTORY_MAX_ENTRIES) {
    files.resize(DIRECTORY_MAX_ENTRIES);
    d.truncated = true;
  }
  d.entries.reserve(files.size());
  for (DirectoryFile& file : files) {
    DirEntry e;
    e.name = std::move(file.name);
    e.modified = mm_dd_yy(static_cast<time_t>(file.modified));
    d.entries.push_back(std::move(e));
  }
  std::sort(d.entries.begin(), d.entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return static_cast<int>(d.entries.size());
}

std::string directory_entry_path(const Program& p, int index) {
  return join_path(p.directory.directory, p.directory.entries[index].name);
}

void directory_choose(Program& p, int index) {
  p.form.settings.file_name = directory_entry_path(p, index);
  if (p.directory.completed)
    p.form.names.completed_name = p.directory.entries[index].name;
  else
    p.form.names.master_name = p.directory.entries[index].name;
}

}  // namespace qlwn
