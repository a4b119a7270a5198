/*
 * Moves the tab left in `TabAfterNextScene` into the main menu's model once a scene has loaded.
 */
#include "meta/invite/tab_after_next_scene.h"

#include <utility>

#include "core/context/context.h"
#include "gameplay/states/level_events.h"

namespace zavudu {

void TabAfterNextSceneOpener::Initialize() {
  AddDisposable(context->events.Subscribe<SceneLoadedEvent>(
      this, &TabAfterNextSceneOpener::HandleSceneLoaded));
}

void TabAfterNextSceneOpener::HandleSceneLoaded() {
  const Ref<TabAfterNextScene> waiting = TryGetSharedObject<TabAfterNextScene>();
  if (!waiting || !waiting->tab) return;
  // Emptied as it is read, so the next scene load finds nothing and leaves the player's tab alone.
  const MainUiModel::Tab tab = *std::exchange(waiting->tab, std::nullopt);
  GetSharedObject<MainUiModel>()->currentTab.Set(tab);
}

}  // namespace zavudu
