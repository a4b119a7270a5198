#pragma once

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "foundation/collections/cached_map.h"
#include "tables/row_types.h"

namespace zavudu {

class FXManager;

/// Plays the rows of "collision_fx" for the projectile, surface and moment of each
/// `CollisionFxEvent`. A service of "Permanent", made once the content has loaded.
class CollisionFxController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// On only while a level is being played.
  bool CollisionsEnabled = false;

 private:
  using Rows = std::vector<RowRef<CollisionFxEntry>>;

  void Initialize() override;
  void HandleCollision();
  /// Null when nothing is listed for the event.
  const Rows* FindRows();
  int32_t FindMomentId(const std::string& techTitle, int32_t fallback) const;

  Ref<FXManager> fxManager_;
  /// By projectile, surface and moment.
  CachedMap<int32_t, int32_t, int32_t, Rows> map_;
  RowRef<CollisionFxSettingsEntry> settings_;
  int32_t defaultMoment_ = 0;
};

}  // namespace zavudu
