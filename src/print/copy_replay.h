// The bytes of a form's first copy, kept line by line so that the other
// copies send them again instead of building them anew. Only for drivers
// whose copies are all alike: nothing they send depends on state carried
// from one copy to the next (the print-macro toggles start afresh with each
// copy). A form whose copy would take more than a bound is built every time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "print/output_buffer.h"

namespace qlwn {

class CopyReplay {
 public:
  // The most one copy may take to be kept.
  static constexpr size_t MAX_BYTES = 1 << 20;

  explicit CopyReplay(bool enabled) : enabled_(enabled) {}

  // Whether line `line` of this copy can be sent from the first copy.
  bool has(int line) const { return enabled_ && complete_ && static_cast<size_t>(line) < ends_.size(); }
  // Line `line` of the first copy, appended to `out`.
  void replay(int line, OutputBuffer& out) const {
    size_t start = line == 0 ? 0 : ends_[static_cast<size_t>(line) - 1];
    out.append(bytes_.data() + start, ends_[static_cast<size_t>(line)] - start);
  }
  // Keeps the bytes of `out` from `from` on as the next line of the first
  // copy (lines are recorded in order, from line 0).
  void record(const OutputBuffer& out, size_t from) {
    if (!enabled_ || complete_) return;
    size_t n = out.size() - from;
    if (bytes_.size() + n > MAX_BYTES) {
      enabled_ = false;
      bytes_ = {};
      ends_ = {};
      return;
    }
    bytes_.insert(bytes_.end(), out.data() + from, out.data() + out.size());
    ends_.push_back(bytes_.size());
  }
  // The first copy is over: its lines are sent again from now on.
  void first_copy_done() { complete_ = true; }

 private:
  bool enabled_;
  bool complete_ = false;
  std::vector<uint8_t> bytes_;
  std::vector<size_t> ends_;
};

}  // namespace qlwn
