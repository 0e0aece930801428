/*
 * Builds the per-user path of a file and chooses between it and the current directory by testing
 * which file exists.
 */
#include "shell/config_locations.h"

#include <cstdlib>

#include "platform/file_io.h"

namespace qlwn {

std::string user_config_file(const std::string& name) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return {};
    base = std::string(home) + "/.config";
  }
  // Calling back() needs a non-empty base, which both branches ensure by requiring a leading
  // slash.
  if (base.back() != '/') base += '/';
  return base + "qlwn/" + name;
}

std::string default_file_location(const std::string& name) {
  if (regular_file_exists(name)) return name;
  std::string user = user_config_file(name);
  if (!user.empty() && regular_file_exists(user)) return user;
  return name;
}

}  // namespace qlwn
