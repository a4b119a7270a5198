#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names what would leave a mob standing or unhurt by aim: an animation bundle with a run state
/// whose row lacks `root_motion` 1, and a rig whose head collider is not on the head bone itself.
void CheckMobs(CookedData& data);

}  // namespace zavudu::cook
