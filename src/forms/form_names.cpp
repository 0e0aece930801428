#include "forms/form_names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "forms/form_model.h"
#include "forms/form_path.h"
#include "shell/program.h"

namespace qlwn {

namespace {

bool regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string& form_directory(Program& p, int16_t kind) {
  return kind == FORM_COMPLETED ? p.form.names.completed_directory : p.form.names.master_directory;
}

const char* form_extension(int16_t kind) { return kind == FORM_COMPLETED ? ".FOF" : ".FRM"; }

std::string working_directory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

void form_names_setup(Program& p) {
  FormNames& n = p.form.names;
  for (auto [configured, directory] :
       {std::pair{&p.config.frm_directory, &n.master_directory}, {&p.config.fof_directory, &n.completed_directory}}) {
    if (configured->empty()) *configured = working_directory();
    *directory = *configured;
  }
  n.master_name = "YourForm.FRM";
  n.completed_name = "YourForm.FOF";
}

void build_search_pattern(Program& p, int16_t kind) {
  p.form.names.search_pattern =
      form_path(form_directory(p, kind), kind == FORM_COMPLETED ? "*.FOF" : "*.FRM");
}

std::string replace_form_extension(const std::string& path, const std::string& extension) {
  size_t slash = path.find_last_of('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // A dot that only begins the name is no extension dot.
  if (dot == std::string::npos || dot <= name_start) return path + extension;
  return path.substr(0, dot) + extension;
}

std::string find_form_file(const std::string& path) {
  if (regular_file(path)) return path;
  size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return {};
  DIR* handle = ::opendir(directory.c_str());
  if (!handle) return {};
  std::string found;
  int matches = 0;
  while (dirent* e = ::readdir(handle)) {
    if (::strcasecmp(e->d_name, name.c_str()) != 0) continue;
    std::string candidate = path.substr(0, slash == std::string::npos ? 0 : slash + 1) + e->d_name;
    if (!regular_file(candidate)) continue;
    found = candidate;
    ++matches;
  }
  ::closedir(handle);
  return matches == 1 ? found : std::string{};
}

}  // namespace qlwn
