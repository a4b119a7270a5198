/*
 * Enters the battle screens into three separate catalogues: controllers and progress views into
 * the type registry, view structs into the component catalogue, and one game state into the
 * behaviour catalogue. A screen whose controller is registered here also needs its view struct in
 * the component list, so the two functions are best changed together. Both end by handing over to
 * the HUD's own registration.
 */
#include "ui/battle/register_ui_battle.h"

#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/aim/ui_crosshair_controller.h"
#include "ui/battle/chapters/marlo_loading_game_state.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapter_start.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/heroes/ui_hero_selection_stat.h"
#include "ui/battle/hud/register_ui_hud.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_stage_complete_animator.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/rewards/ui_level_rewards_controller.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/battle/waves/ui_levels_progress_views.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/waves/ui_wave_start_widget.h"
#include "ui/battle/weapons/ui_try_weapon.h"

namespace zavudu {

void RegisterUiBattle(TypeRegistry& registry) {
  // Pairs the switch's name with a pointer to the flag, not with the flag's present value.
  registry.AddSwitches("MarloDeveloperSettings",
                       {{"skipWaveCountdown", &MarloDeveloperSettings::skipWaveCountdown}});
  // The controllers share the one interface and add up under it; a later line does not replace an
  // earlier one.
  registry.Add<IUIInitializer, UIWaveCountdownController>();
  registry.Add<IUIInitializer, UIWaveStartWidgetController>();
  registry.Add<IUIInitializer, UIWaveCompleteController>();
  // Both answer "CHAPTER_START"; each is kept only where its view is found, and the level's screens
  // hold the map's, which the loading state of the hero line opens.
  registry.Add<IUIInitializer, UIChapterStartController>();
  registry.Add<IUIInitializer, UIChaptersMapController>();
  // The hero line's defeat screen answers "LEVEL_FAILED" like the plain one, whose views the same
  // screens hold; it declines every level outside the line.
  registry.Add<IUIInitializer, UIMarloLevelFailedController>();
  registry.Add<IUIInitializer, UIHeroSelectionController>();
  registry.Add<IUIInitializer, UILevelsProgressController>();
  registry.Add<IUIInitializer, UITryWeaponController>();
  registry.Add<IUIInitializer, UILevelStartWidgetsController>();
  // Two implementations of one view interface, told apart by the id, which is the game state's
  // enum value. A further game state with its own progress view needs its own entry with a
  // different id.
  registry.Add<UILevelsProgressView, UICampaignLevelsProgressView>(
      {.id = static_cast<int>(GameStateEnum::Campaign)});
  registry.Add<UILevelsProgressView, UIContractsLevelsProgressView>(
      {.id = static_cast<int>(GameStateEnum::Contract)});
  RegisterUiHud(registry);
}

// Takes the view structs, not the controllers that drive them.
void RegisterUiBattleComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIWaveCountdownHierarchy, UILevelRewardMultiplierAdsButtonHierarchy,
              UILevelRewardsHierarchy, LevelRewardButtonHierarchy>();
  // Its controller has no entry in RegisterUiBattle(), because its constructor needs a particular
  // view and a particular currency.
  catalog.Add<ResourceWidgetHierarchy>();
  // UIStageCompleteAnimatorHierarchy is listed although its controller is not registered above:
  // UIWaveCompleteController creates that one itself in OnInit(), when its view has the block.
  catalog.Add<UIChapterProgressHierarchy, UIChapterSectorHierarchy, UIChapterIconHierarchy,
              UIWaveStartWidgetHierarchy, UIMarloLevelFailedHierarchy, UIWaveCompleteHierarchy,
              UIStageCompleteAnimatorHierarchy, UIChapterStartHiearchy, UIAimHierarchy>();
  catalog
      .Add<UIChaptersMapHierarchy, UIChaptersMapScrollCellHierarchy, UIChaptersMapScrollCellView>();
  catalog.Add<UIThreeChestsHierarchy, UIThreeChestsItemHierarchy, UITryWeaponHierarchy>();
  catalog.Add<UILevelsProgressHierarchy, UILevelsProgressLevelMarkerHierarchy,
              UILevelStartWidgetsHierarchy>();
  catalog.Add<UIHeroSelectionHierarchy, UIHeroPanelHierarchy, UIHeroSelectionStatHierarchy>();
  catalog.Add<UICrosshairHierarchy, UIBulletsHierarchy, UIBulletHierarchy>();
  RegisterUiHudComponents(catalog);
}

// Tasks of behaviour trees go in here; neither of the functions above touches this catalogue.
void RegisterUiBattleTasks(engine::BehaviourCatalog& trees) { trees.Add<MarloLoadingGameState>(); }

}  // namespace zavudu
