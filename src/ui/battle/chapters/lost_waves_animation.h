#pragma once

#include <cstdint>

#include "core/ownership.h"
#include "engine/math/color.h"

namespace engine {
class Sequence;
class Tracked;
}  // namespace engine

namespace zavudu {

class Context;
struct UIChapterProgressHierarchy;

/// After the player gave a stage up, the next chapter start shows the waves he lost: the first
/// `LostStageProgress` sectors of `progress` take `lostColor` at once, then each turns white over
/// 0.5 s and back to the scheme's future colour over 0.5 s, sector i at (n − i) × 0.2 s, the
/// highest first, all after 0.3 s. The count is then cleared, so it plays once. Null, and nothing
/// changes, when no waves were lost.
Ref<engine::Sequence> PlayLostWaves(const engine::Tracked& owner, Context& context,
                                    UIChapterProgressHierarchy& progress, engine::Color lostColor);

}  // namespace zavudu
