#pragma once

#include "core/registry/executor_addon.h"

namespace zavudu {

/// Puts the shop's services into "Permanent": the store (the desktop one unless another is there),
/// the conditions engine before the deploy, and the offers manager after it.
class ShopExecutorAddon final : public ExecutorAddon {
 public:
  void Execute(Context& permanent) override;
  void OnDeployLoaded(Context& permanent) override;
};

}  // namespace zavudu
