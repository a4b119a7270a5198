#include "meta/invite/tab_after_next_scene.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"

namespace zavudu {

void TabAfterNextSceneOpener::Initialize() {
  AddDisposable(context->events.Subscribe<SceneLoadedEvent>(this, [this] { sceneLoaded_ = true; }));
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &TabAfterNextSceneOpener::Update));
}

void TabAfterNextSceneOpener::Update() {
  const Ref<TabAfterNextScene> waiting = TryGetSharedObject<TabAfterNextScene>();
  if (!sceneLoaded_ || !waiting || !waiting->tab) return;
  // The windows that start a level close every other window: the tab waits for them.
  if (!GetSharedObject<GameStateManager>()->AllowLooking()) return;
  const MainUiModel::Tab tab = *std::exchange(waiting->tab, std::nullopt);
  GetSharedObject<MainUiModel>()->currentTab.Set(tab);
}

}  // namespace zavudu
