#pragma once

#include "core/registry/plugin_loader.h"

namespace zavudu {

class TypeRegistry;

/// Starts the player's settings once the deploy and the save are loaded.
class GameSettingsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// Adds the settings for language, vibration, sound and music, and their loader.
void RegisterPlayerSettings(TypeRegistry& registry);

}  // namespace zavudu
