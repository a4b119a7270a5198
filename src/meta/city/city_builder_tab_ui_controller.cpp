#include "meta/city/city_builder_tab_ui_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/states/game_state_manager.h"
#include "model/levels/levels_shared_helper.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

void CityBuilderTabUiController::Initialize() {
  AddDisposable(GetSharedObject<MainUiModel>()->currentTab.ChangedValuedEvent().Subscribe(
      this, &CityBuilderTabUiController::HandleTab));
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
