#include "ui/battle/register_ui_battle.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/aim/ui_crosshair_controller.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapter_start.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/hud/register_ui_hud.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_stage_complete_animator.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/rewards/ui_level_rewards_controller.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/waves/ui_wave_start_widget.h"

namespace zavudu {

void RegisterUiBattle(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIWaveCountdownController>();
  registry.Add<IUIInitializer, UIWaveStartWidgetController>();
  registry.Add<IUIInitializer, UIMarloLevelFailedController>();
  registry.Add<IUIInitializer, UIWaveCompleteController>();
  registry.Add<IUIInitializer, UIChapterStartController>();
  RegisterUiHud(registry);
}

void RegisterUiBattleComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIWaveCountdownHierarchy, UILevelRewardMultiplierAdsButtonHierarchy,
              UILevelRewardsHierarchy, LevelRewardButtonHierarchy>();
  catalog.Add<ResourceWidgetHierarchy>();
  catalog.Add<UIChapterProgressHierarchy, UIChapterSectorHierarchy, UIChapterIconHierarchy,
              UIWaveStartWidgetHierarchy, UIMarloLevelFailedHierarchy, UIWaveCompleteHierarchy,
              UIStageCompleteAnimatorHierarchy, UIChapterStartHiearchy, UIAimHierarchy>();
  catalog.Add<UICrosshairHierarchy, UIBulletsHierarchy, UIBulletHierarchy>();
  RegisterUiHudComponents(catalog);
}

}  // namespace zavudu
