#pragma once

#include "core/registry/plugin_loader.h"

namespace zavudu {

/// Once the deploy has loaded, adds the city income to the first game state's context, of which
/// the level contexts are children.
class ZavuduCityBuilderExecutorAddon final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

}  // namespace zavudu
