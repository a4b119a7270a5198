#include "ui/battle/register_ui_battle.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/rewards/ui_level_rewards_controller.h"
#include "ui/battle/waves/ui_wave_countdown.h"

namespace zavudu {

void RegisterUiBattle(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIWaveCountdownController>();
}

void RegisterUiBattleComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIWaveCountdownHierarchy, UILevelRewardMultiplierAdsButtonHierarchy,
              UILevelRewardsHierarchy, LevelRewardButtonHierarchy>();
}

}  // namespace zavudu
