#include "meta/invite/tab_after_next_scene.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

void TabAfterNextSceneAddon::Execute(Context& permanent) {
  permanent.shared.Add<TabAfterNextScene>();
}

void TabAfterNextSceneOpener::Initialize() {
  AddDisposable(context->events.Subscribe<SceneLoadedEvent>(this, [this] { sceneLoaded_ = true; }));
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &TabAfterNextSceneOpener::Update));
}

bool TabAfterNextSceneOpener::TabBarShown() const {
  const Ref<UIManager> ui = TryGetSharedObject<UIManager>();
  if (!ui) return false;
  for (const char* bar : {ZavuduUiUiElement::FullMainMenu, ZavuduUiUiElement::LevelMenu}) {
    if (const auto element = ui->TryGetElement(bar); element && element->IsActive()) return true;
  }
  return false;
}

void TabAfterNextSceneOpener::Update() {
  const Ref<TabAfterNextScene> waiting = TryGetSharedObject<TabAfterNextScene>();
  if (!sceneLoaded_ || !waiting || !waiting->tab) return;
  if (!GetSharedObject<GameStateManager>()->AllowLooking() || !TabBarShown()) return;
  const MainUiModel::Tab tab = *std::exchange(waiting->tab, std::nullopt);
  GetSharedObject<MainUiModel>()->currentTab.Set(tab);
}

}  // namespace zavudu
