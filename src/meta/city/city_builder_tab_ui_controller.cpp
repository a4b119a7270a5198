#include "meta/city/city_builder_tab_ui_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "model/levels/levels_shared_helper.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

void CityBuilderTabUiController::Initialize() {
  AddDisposable(GetSharedObject<MainUiModel>()->currentTab.ChangedValuedEvent().Subscribe(
      this, &CityBuilderTabUiController::HandleTab));
  AddDisposable(context->events.Subscribe<SceneLoadedEvent>(
      this, &CityBuilderTabUiController::HandleSceneLoaded));
}

void CityBuilderTabUiController::HandleSceneLoaded() {
  // The city tab stands for the city level. A level-end window that sends the player on to the
  // campaign after he picked the city leaves the tab set over a campaign stage, where the
  // campaign's tab would then step back out of the stage's map instead of staying on it.
  Reactive<MainUiModel::Tab>& tab = GetSharedObject<MainUiModel>()->currentTab;
  if (tab.Value() != MainUiModel::Tab::CityBuilder) return;
  if (GetSharedObject<LevelsProvider>()->LevelType() == GameStateEnum::CityBuilder) return;
  tab.Set(MainUiModel::Tab::Nothing);
}

void CityBuilderTabUiController::HandleTab(MainUiModel::Tab tab) {
  if (tab != MainUiModel::Tab::CityBuilder) return;
  GetSharedObject<GameStateManager>()->SetLevelType(GameStateEnum::CityBuilder);
}

bool CityBuilderTabUiController::CheckUnlocked(Context& context, int32_t& requiredLevel) {
  const std::shared_ptr<Content> content = context.FindContent();
  const RowRef<ZavuduBuildingSettingsEntry> settings =
      content ? content->GetSettings<ZavuduBuildingSettingsEntry>() : nullptr;
  requiredLevel = settings ? settings->UnlockLevelsCount : -1;
  if (!settings) return false;
  const auto manager = context.GetSharedObject<ISharedModelManager>();
  if (manager->GetNode<AbTestSharedModel>()->AbTestId() == 8) return false;
  return LevelsSharedHelper::LevelsReached(*manager) >= requiredLevel;
}

}  // namespace zavudu
