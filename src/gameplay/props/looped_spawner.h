#pragma once

#include <set>

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace zavudu {

class TriggerArea;

/// Shows `template` at the spawner's place after `startDelay` seconds (scaled time), and again
/// `interval` seconds after each time one of its colliders enters `catcher`. Without a template
/// the spawner switches itself off.
class LoopedSpawner final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> templateObject;
  float startDelay = 0;
  float interval = 0;
  Ref<TriggerArea> catcher;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Spawn();
  void HandleCaught(engine::Collider& collider);

  std::set<const engine::Collider*> templateColliders_;
  float delayTimer_ = 0;
};

}  // namespace zavudu
