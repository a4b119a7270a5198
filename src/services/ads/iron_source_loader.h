#pragma once

#include "core/registry/plugin_loader.h"

namespace zavudu {

/// Starts the ad-mediation plug-in on the root context, where it lasts for the process.
class IronSourceLoader final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
};

}  // namespace zavudu
