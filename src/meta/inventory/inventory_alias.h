#pragma once

#include "core/registry/executor_addon.h"

namespace zavudu {

/// Lets links, lookups and maps typed by `IItemEntry` find the rows of table "item".
class InventoryAlias final {
 public:
  /// Runs after each parse of the deploy, on the store of `context`.
  static void OnDeployLoaded(Context& context);
};

/// Runs `InventoryAlias::OnDeployLoaded` each time the deploy of "Permanent" is loaded.
class InventoryAliasPlugin final : public ExecutorAddon {
 public:
  void Execute(Context& permanent) override;

 private:
  void HandleDeployLoaded();

  Ref<Context> context_;
};

}  // namespace zavudu
