#pragma once

#include "engine/base/signal.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zavudu {

/// Tells its listeners about each collider that enters the trigger beside it. A listener's failure
/// is logged and the others still hear the collider.
class TriggerArea final : public engine::Component, public engine::ITriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override { OnObjectEnter.Raise(other); }

  engine::Signal<engine::Collider&> OnObjectEnter;
};

}  // namespace zavudu
