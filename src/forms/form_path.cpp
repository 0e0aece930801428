/*
 * Joins directory and name, so "/a" and "/a/" with "B" both give "/a/B".
 */
#include "forms/form_path.h"

namespace qlwn {

std::string form_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

}  // namespace qlwn
