// Which keys the key reader delivers once when equal copies arrive together.
// Only keys that move or page collapse, so that a held-down cursor or F key
// stops when it is released; keys that type or change text never do, since
// on a terminal keys arrive together whenever typing outruns a frame.
#pragma once

namespace qlwn {

// Whether equal copies of this key waiting together are delivered once.
bool key_collapses(int code);

}  // namespace qlwn
