#pragma once

#include "engine/scene/component.h"

namespace zavudu {

enum class InteractiveObjectType : int32_t {
  Item = 0,
  PhysicsOn = 1,
  Impulse = 2,
  Exploder = 3,
  Building = 4
};
constexpr const char* EnumNames(InteractiveObjectType) {
  return "Item PhysicsOn Impulse Exploder Building";
}

/// A scene prop that reacts to shots or explosions.
class InteractiveObject final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  InteractiveObjectType Type = InteractiveObjectType::Item;
  bool AffectedByHit = false;
  bool AffectedByExplosion = false;
};

/// The blast of an `Exploder` prop; its damage is that of item 12.
class Exploder final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  float radius = 0;
  float power = 0;
  float upwardsModifier = 0;
};

/// The item row whose effects and explosion an `Item` prop uses.
class ItemConfig final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("itemId", itemId); }

  int32_t itemId = 0;
};

}  // namespace zavudu
