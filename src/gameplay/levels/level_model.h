#pragma once

#include "core/context/context_instance.h"
#include "core/registry/executor_addon.h"
#include "tables/row_types.h"

namespace zavudu {

/// The scene row of the level whose scene was loaded last; the level scene controller sets it when
/// it loads another scene than the one it holds. A service of "Permanent".
class LevelModel final : public SharedObject {
 public:
  RowRef<LevelSceneEntry> entry;
};

/// Registers `LevelModel` each time "Permanent" is built.
class LevelModelAddon final : public ExecutorAddon {
 public:
  void Execute(Context& permanent) override { permanent.shared.Add<LevelModel>(); }
};

}  // namespace zavudu
