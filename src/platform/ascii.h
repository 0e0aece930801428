// Letter case of plain ASCII: a-z and A-Z only. Code page 437 letters above
// 127 keep their case, as names and answers are compared in ASCII.
#pragma once

#include <string>

namespace qlwn {

constexpr int ascii_upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// a-z to A-Z in place.
inline void upper_in_place(std::string& s) {
  for (char& c : s) c = ascii_upper(c);
}

// Whether two texts are the same but for the case of ASCII letters.
inline bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  return true;
}

}  // namespace qlwn
