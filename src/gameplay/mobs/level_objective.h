#pragma once

#include <cstdint>

#include "content/rows/row_ref.h"
#include "engine/base/delegate.h"
#include "gameplay/mobs/mob_spawn_data.h"
#include "tables/row_types.h"

namespace zavudu {

/// Something that must be done to win a level: a mob to kill, a lock to open. The implementation is
/// `Tracked`.
class ILevelObjective {
 public:
  virtual ~ILevelObjective() = default;

  virtual bool Boss() const = 0;
  virtual bool ObjectiveDone() const = 0;
  /// Invoked when `ObjectiveDone` becomes true; one handler.
  virtual const Action& ObjectiveDoneChanged() const = 0;
  virtual void SetObjectiveDoneChanged(Action handler) = 0;
  /// The mob type id.
  virtual int32_t GroupType() const = 0;
  /// The mob type's sort.
  virtual int32_t Sort() const = 0;
  virtual MobSide Side() const = 0;
  /// Empty when there is no objective icon.
  virtual RowRef<SpritesEntry> TryGetIcon() const = 0;
  /// The health fraction, 0..1.
  virtual float Progress() const = 0;
};

}  // namespace zavudu
