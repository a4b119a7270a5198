#pragma once

#include "core/context/context_instance.h"
#include "core/time/engine_events.h"

namespace zavudu {

/// The frame-event pump: until it is disposed it raises the events of `engine_events.h` on its own
/// context's bus. Within a frame, pumps run in the order in which they were made.
class EngineUpdateEventController : public ContextInstance, public MultipleInstancesAttribute {
 protected:
  void OnInit() override;
  void OnDispose() override { listeners_.MarkGone(); }

 private:
  /// Owns what listens to the engine.
  Tracked listeners_;
};

}  // namespace zavudu
