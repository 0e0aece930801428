// The names of the forms: the default name and the directory of each kind
// (master FRM, completed FOF) and the search pattern for the directory scan.
// The full path of the form in memory is FormSettings::file_name.
#pragma once

#include <string>

namespace qlwn {

struct Program;

constexpr size_t FORM_NAME_MAX = 12;
constexpr size_t FORM_DIRECTORY_MAX = 60;

struct FormNames {
  std::string master_name = "YourForm.FRM";
  std::string master_directory;
  std::string completed_name = "YourForm.FOF";
  std::string completed_directory;
  std::string search_pattern;
};

}  // namespace qlwn
