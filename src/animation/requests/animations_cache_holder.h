#pragma once

#include "core/context/context_instance.h"
#include "engine/animator/animator_controller.h"

namespace zavudu {

enum class AnimatorControllerType { Single, Dynamic, DynamicSplit };

/// The base controllers of the resources, whose slots the mobs' clips are played through.
class AnimationsCacheHolder final : public SharedObjectWithDisposeFlagCheck,
                                    public MultipleInstancesAttribute {
 public:
  /// Null when the resources lack it; an unknown type is also reported.
  engine::Asset<engine::AnimatorController> GetAnimatorController(
      AnimatorControllerType type) const;

 private:
  void Initialize() override;

  engine::Asset<engine::AnimatorController> systemSplitController_;
  engine::Asset<engine::AnimatorController> systemDynamicController_;
  engine::Asset<engine::AnimatorController> systemSingleController_;
};

}  // namespace zavudu
