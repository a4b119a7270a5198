/*
 * Looks the shared animator controllers up by name once, then hands them out by type. Initialize
 * has to run before the first request, since the getter loads nothing itself.
 */
#include "animation/requests/animations_cache_holder.h"

#include "core/errors/exc.h"

namespace zavudu {

void AnimationsCacheHolder::Initialize() {
  engine::AssetSource& resources = engine::Resources();
  systemSplitController_ = resources.Find<engine::AnimatorController>("SplitDynamicController");
  systemDynamicController_ = resources.Find<engine::AnimatorController>("DynamicController");
  systemSingleController_ = resources.Find<engine::AnimatorController>("SingleController");
}

engine::Asset<engine::AnimatorController> AnimationsCacheHolder::GetAnimatorController(
    AnimatorControllerType type) const {
  switch (type) {
    case AnimatorControllerType::Single: return systemSingleController_;
    case AnimatorControllerType::Dynamic: return systemDynamicController_;
    case AnimatorControllerType::DynamicSplit: return systemSplitController_;
  }
  // Reached by a value that has no case above, such as a newly added type; the caller then gets
  // null and has to cope with it.
  Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "No animator controller of type " + ToText(type));
  return nullptr;
}

}  // namespace zavudu
