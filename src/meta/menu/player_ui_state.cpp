/*
 * Carries a window request across a level change: the state lives in the permanent context, and
 * each level's opener reads it when the scene has loaded.
 */
#include "meta/menu/player_ui_state.h"

#include "core/context/context.h"
#include "gameplay/states/level_events.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void PlayerUiStatePermanentModelAddon::Execute(Context& permanent) {
  permanent.shared.Add<PlayerUiStatePermanentModel>();
}

void PendingWindowOpener::Initialize() {
  AddDisposable(
      context->events.Subscribe<SceneLoadedEvent>(this, &PendingWindowOpener::HandleSceneLoaded));
}

void PendingWindowOpener::HandleSceneLoaded() {
  const Ref<PlayerUiStatePermanentModel> state = GetSharedObject<PlayerUiStatePermanentModel>();
  if (state->pendingWindow == 0) return;
  GetSharedObject<WindowsManager>()->OpenWindow(state->pendingWindow, true);
  // Cleared after use, or the next scene load would open the window again.
  state->pendingWindow = 0;
  state->priority = 0;
}

}  // namespace zavudu
