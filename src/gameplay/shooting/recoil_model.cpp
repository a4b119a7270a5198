/*
 * Maps clock time onto recoil progress, held between 0 and 1.
 */
#include "gameplay/shooting/recoil_model.h"

#include <algorithm>

namespace zavudu {

float RecoilModel::Progress(float now) const {
  if (duration == 0) return 0;
  return std::clamp((now - startTime) / duration, 0.0f, 1.0f);
}

}  // namespace zavudu
