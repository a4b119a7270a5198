#pragma once

#include <string>

#include "core/ownership.h"
#include "engine/scene/component.h"
#include "foundation/pools/rent_pool.h"

namespace engine {
class LookAtConstraint;
class SceneObject;
class SpriteRenderer;
class Tween;
class WorldText;
}  // namespace engine

namespace zavudu {

class DamageLabel;

/// The parts of the resource "HPBillboard".
class HPBillboardHierarchy final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  /// Turns the bar to face the camera.
  Ref<engine::LookAtConstraint> rotationConstraint;
  Ref<engine::SpriteRenderer> background, midground, foreground, bossMarker;
  /// The template of the damage numbers.
  Ref<engine::WorldText> damageLabel;
  Ref<engine::WorldText> nameLabel;
};

/// A mob's health bar: the foreground shows the health, the midground follows it down, and all
/// fades out a few seconds after a hit, unless the bar shows a name.
class HPBillboard final : public Tracked {
 public:
  HPBillboard(HPBillboardHierarchy& hierarchy, RentPool<DamageLabel>* pool);

  /// `progress` 0..1; the bar fades `duration` seconds after the midground has caught up.
  void Show(float progress, float duration);
  /// A number for `value`, when the bar has a damage template.
  void ShowDamage(int32_t value, bool critical);
  /// `words` fly off as a number would, in the plain damage colour.
  void ShowWords(const std::string& words);
  void SetCamera(engine::SceneObject* camera);
  /// An empty name hides the label.
  void SetName(const std::string& name);
  /// Ends the fade at once: the bar is invisible.
  void Dispose();

  bool HasDamageTemplate() const;
  HPBillboardHierarchy& Hierarchy() const { return *hierarchy_; }

 private:
  void SetAlpha(float alpha);

  Ref<HPBillboardHierarchy> hierarchy_;
  RentPool<DamageLabel>* pool_;
  Ref<engine::Tween> fadeSequence_;
  bool hasName_ = false;
};

}  // namespace zavudu
