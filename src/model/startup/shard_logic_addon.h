#pragma once

#include "core/registry/executor_addon.h"

namespace zavudu {

/// Puts the store and the command runner into "Permanent".
class ShardLogicAddon final : public ExecutorAddon {
 public:
  void Execute(Context& context) override;
};

}  // namespace zavudu
