#pragma once

#include "core/context/context_instance.h"
#include "core/registry/plugin_loader.h"

namespace zavudu {

/// Adds the hub's services, in order: the sender, the catalogue, the hub, the country lookup.
class StatisticsInitializer final : public SharedObject {
 protected:
  void OnInit() override;
};

/// Starts the hub once the deploy and the save are loaded.
class StatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// Starts the collector's sink after the hub.
class ClickhouseLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

}  // namespace zavudu
