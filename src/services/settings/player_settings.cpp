/*
 * Puts the player settings and their loader into the type registry. The loader adds a
 * GameSettingsManager to the context it is given, and the manager's OnInit creates the settings
 * registered by then.
 */
#include "services/settings/player_settings.h"

#include "core/context/context.h"
#include "core/registry/type_registry.h"
#include "services/settings/lang_game_setting.h"
#include "services/settings/sound_settings.h"
#include "services/settings/vibration_setting.h"

namespace zavudu {

void GameSettingsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<GameSettingsManager>();
}

void RegisterPlayerSettings(TypeRegistry& registry) {
  registry.Add<IGameSetting, LangGameSetting>({.key = "lang"});
  registry.Add<IGameSetting, VibrationSetting>();
  RegisterSoundSettings(registry);
  registry.Add<IPluginLoader, GameSettingsLoader>();
}

}  // namespace zavudu
