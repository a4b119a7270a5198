#pragma once

#include "animation/effects/surface_object.h"
#include "engine/behaviour/behaviour_tree.h"

namespace zavudu {

class AiController;
class MobView;
class MobViewController;

/// The tree of the view's behaviour bundle; none without one.
engine::Asset<engine::BehaviourTreeAsset> FindBehaviourTree(const MobView& view);

/// Put on a loaded mob's rig so that a hit on its colliders finds the mob.
class MobHierarchy final : public engine::Component, public ISurfaceObject {
 public:
  int32_t Surface() const override { return surface; }
  bool Boss() const override { return boss; }
  engine::SceneObject* GetAnchor(std::string_view name) const override;
  engine::SceneObject* GetTransform() const override;

  Ref<MobViewController> view;
  /// None until the mob's AI is made.
  Ref<AiController> ai;
  bool boss = false;
  int32_t surface = 0;
};

}  // namespace zavudu
