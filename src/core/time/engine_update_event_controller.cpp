/*
 * Passes the engine's frame phases and its focus, pause and quit signals to the context's bus as
 * events. All are registered under `listeners_`, so marking that as gone ends them together.
 */
#include "core/time/engine_update_event_controller.h"

#include "engine/loop/engine.h"

namespace zavudu {

void EngineUpdateEventController::OnInit() {
  using engine::FramePhase;
  engine::Engine& engine = engine::Engine::Current();
  GlobalEventsController& bus = context->events;

  engine.Phase(FramePhase::Update).Add(&listeners_, [&bus] { bus.Invoke<EngineUpdateEvent>(); });
  engine.Phase(FramePhase::FixedUpdate).Add(&listeners_, [&bus] {
    bus.Invoke<EngineFixedUpdateEvent>();
  });
  engine.Phase(FramePhase::LateUpdate).Add(&listeners_, [&bus] {
    bus.Invoke<EngineLateUpdateEvent>();
  });
  engine.FocusChanged.Add(&listeners_, [&bus](bool focused) {
    HasFocusChanged::hasFocus = focused;
    bus.Invoke<HasFocusChanged>();
  });
  engine.PauseChanged.Add(&listeners_, [&bus](bool paused) {
    // The engine reports pausing and the event tells of playing, hence the negation. Handlers read
    // the flag, so it is written first.
    IsPlayingChanged::isPlaying = !paused;
    bus.Invoke<IsPlayingChanged>();
  });
  engine.Quitting.Add(&listeners_, [&bus] { bus.Invoke<ApplicationQuit>(); });
}

}  // namespace zavudu
