#pragma once

#include "animation/effects/fx_controller.h"
#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

class ForkHelper;

struct FxDeveloperSettings {
  static inline bool disabledCollisions = false;
  /// Mobs leave out the effects that hits play.
  static inline bool disabledLogicFx = false;
};

/// A controller for each row of the table "effects". A service of "Permanent".
class FXManager final : public SharedObject {
 public:
  /// Makes the controllers, and loads their bundles on `fork`. Call it once.
  void Load(ForkHelper& fork);

  /// Null for an unknown effect, and before `Load`.
  FXController* TryGetFX(int32_t effectId) const;
  FXController* TryGetFX(const RowRef<EffectsEntry>& effect) const { return TryGetFX(effect.Id()); }

  /// Plays those of the item's effects that belong to the moment of that tech title.
  void PlayItemEffects(const IItemEntry& item, std::string_view moment,
                       engine::Vec3 position) const;
  /// At the world's origin. A developer method.
  void PlayDebug(int32_t effectId) const;

  /// At the end of a level: hides every effect, and on each tenth call destroys them.
  void Clear();

 private:
  void OnInit() override;
  void OnDispose() override;

  OrderedMap<int32_t, std::unique_ptr<FXController>> effects_;
  /// Only in editor builds.
  Ref<engine::SceneObject> container_;
  int32_t dirtyPoolCounter_ = 0;
};

}  // namespace zavudu
