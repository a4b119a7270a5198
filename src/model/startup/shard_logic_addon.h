#pragma once

#include "core/registry/executor_addon.h"

namespace zavudu {

/// Puts the store and the command runner into "Permanent", and has every model type registered
/// by its type id.
class ShardLogicAddon final : public ExecutorAddon {
 public:
  void Execute(Context& context) override;
};

}  // namespace zavudu
