#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "engine/math/color.h"
#include "foundation/pools/rent_pool.h"

namespace engine {
class SceneObject;
class Tween;
class WorldText;
}  // namespace engine

namespace zavudu {

/// One floating damage number: a copy of a bar's template under a container of its own, which is
/// inactive while the label is pooled. It flies up, tilts, grows and fades over 2.7 s; words
/// fly the same way.
class DamageLabel final : public IRollPoolItem {
 public:
  DamageLabel();
  ~DamageLabel() override;

  /// Copies `text`'s look on first use; newer numbers draw over older ones, and over those of the
  /// same template (the same target) they stand on their own spot, hiding the older that they
  /// cover.
  void Show(const engine::WorldText& text, int32_t value, bool critical);
  /// The same flight for words in place of a number, such as a hit that armour took, in letters a
  /// little smaller than a plain number's and tilted less, for words stand wider than digits.
  void ShowWords(const engine::WorldText& text, const std::string& words);
  /// Back to the pool.
  void Release();
  void OnRelease() override;
  void Dispose() override;

  RentPool<DamageLabel>* pool = nullptr;

  /// For the whole process; the first number shown has order 10.
  static inline int32_t sortingOrder_ = 10;
  static inline std::optional<engine::Color> normalColor;
  static inline std::optional<engine::Color> critColor;

 private:
  void Show(const engine::WorldText& text, const std::string& words, float size, float tilt,
            bool critical);
  /// Up to `tilt` degrees to either side.
  void Animate(float tilt);

  Ref<engine::Tween> damageTween_;
  Ref<engine::SceneObject> instance_;
  Ref<engine::SceneObject> container_;
  Ref<engine::WorldText> label_;
};

/// The level's pool of damage numbers, two of them made at once.
class DamageLabelPoolHolder final : public SharedObjectWithDisposeFlagCheck {
 public:
  DamageLabelPoolHolder();

  RentPool<DamageLabel> pool;

 private:
  void OnDispose() override { pool.Dispose(); }
};

}  // namespace zavudu
