/*
 * Holds the directories and names by which forms are found. form_names_setup fills both
 * directories from the configuration, and build_search_pattern reads them through form_directory,
 * so the pattern must be built again after the directory or kind changes. A kind other than
 * FORM_COMPLETED counts as master.
 */
#include "forms/form_names.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "forms/form_model.h"
#include "platform/file_io.h"
#include "shell/program.h"

namespace qlwn {

std::string& form_directory(Program& p, int16_t kind) {
  return kind == FORM_COMPLETED ? p.form.names.completed_directory : p.form.names.master_directory;
}

const char* form_extension(int16_t kind) { return kind == FORM_COMPLETED ? ".FOF" : ".FRM"; }

std::string working_directory() {
  std::vector<char> buf(4096);
  // getcwd reports ERANGE when the buffer is too small, and the size then doubles from 4096.
  // Another error, or a buffer already above 1 MiB, gives ".".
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
  p.form.names.search_pattern = join_path(form_directory(p, kind), kind == FORM_COMPLETED ? "*.FOF" : "*.FRM");
}

}  // namespace qlwn
