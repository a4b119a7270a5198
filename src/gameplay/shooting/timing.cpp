/*
 * Turns a clock time into interval progress: start 2, end 6 and now 3 give 0.25.
 */
#include "gameplay/shooting/timing.h"

#include <algorithm>

namespace zavudu {

float Timing::Progress(float now) const {
  if (end == 0) return 1;
  // Keeps the division below from having a zero divisor.
  if (start == end) return 0;
  return std::clamp((now - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace zavudu
