#pragma once

#include <string>

namespace qlwn {
// The path rule: the directory, then "/" unless the directory is empty or
// already ends in "/", then the name.
std::string form_path(const std::string& directory, const std::string& name);
}  // namespace qlwn
