/*
 * Works out the cursor's visibility from three flags on each engine update and locks it whenever
 * it is hidden.
 */
#include "core/input/mouse_cursor_manager.h"

#include "core/config/compile_constants.h"
#include "core/time/engine_events.h"
#include "engine/input/input.h"

namespace zavudu {

void MouseCursorManager::Initialize() {
  if (CompileConstants::MOBILE) return;
  visibleByGameState = true;
  context->events.Subscribe<EngineUpdateEvent>(this, &MouseCursorManager::EngineUpdate);
}

void MouseCursorManager::EngineUpdate() {
  auto& input = engine::Get<engine::Input>();
  // Rewritten every frame, so a value set directly on the engine's input does not last.
  input.cursorVisible = visibleByOpenedWindow || visibleByAltButton || visibleByGameState;
  input.cursorLocked = !input.cursorVisible;
}

}  // namespace zavudu
