#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/animator/animator.h"

namespace zavudu {

struct RuntimeAnimatorTriggerEntry {
  void Fields(engine::FieldList& fields);

  std::string name;
  /// In every frame.
  bool set = false;
  /// In the next frame, which turns it off.
  bool setOnce = false;
};

struct RuntimeAnimatorFloatEntry {
  void Fields(engine::FieldList& fields);

  std::string name;
  float value = 0;
};

/// Drives the animator on its object from values set on it; does nothing on an object without one.
class RuntimeAnimatorTrigger final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  std::vector<RuntimeAnimatorTriggerEntry> triggers;
  std::vector<RuntimeAnimatorFloatEntry> floats;
  /// Only `setOnce` counts here.
  std::vector<RuntimeAnimatorTriggerEntry> states;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<engine::Animator> animator_;
};

}  // namespace zavudu
