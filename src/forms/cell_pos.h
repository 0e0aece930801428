// A cell of the form by line and column, both counted from 0.
#pragma once

namespace qlwn {

struct CellPos {
  int line = 0;
  int column = 0;
  bool operator==(const CellPos&) const = default;
};

}  // namespace qlwn
