// The names of the forms: the default name and the directory of each kind
// (master FRM, completed FOF), the search pattern for the directory scan,
// and the rules for names and paths. The full path of the form in memory is
// FormSettings::file_name.
#pragma once

#include <cstdint>
#include <string>

namespace qlwn {

struct Program;

constexpr size_t FORM_NAME_MAX = 12;
constexpr size_t FORM_DIRECTORY_MAX = 60;

// Characters a form name may be typed with.
constexpr char NAME_CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~@";
// Characters a directory may be typed with: the name characters and "/".
constexpr char DIRECTORY_CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~@/";

struct FormNames {
  std::string master_name = "YourForm.FRM";
  std::string master_directory;
  std::string completed_name = "YourForm.FOF";
  std::string completed_directory;
  std::string search_pattern;
};

// The directory of the form kind (FORM_MASTER or FORM_COMPLETED).
std::string& form_directory(Program& p, int16_t kind);
// ".FRM" or ".FOF".
const char* form_extension(int16_t kind);

// Fills each directory from the configured one (an empty one becomes the
// working directory, in the configuration too) and resets the default names.
void form_names_setup(Program& p);
// search_pattern := the directory of the kind, "/" by the path rule, and
// "*.FRM" or "*.FOF".
void build_search_pattern(Program& p, int16_t kind);

// The current working directory, whole.
std::string working_directory();

}  // namespace qlwn
