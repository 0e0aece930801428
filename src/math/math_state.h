// Form math state that lives for the whole run: the accumulators ACC1 to
// ACC100, which no form operation clears.
#pragma once

#include "math/formula.h"

namespace qlwn {

struct MathState {
  Accumulators accumulators{};  // ACC1 at index 0
};

}  // namespace qlwn
