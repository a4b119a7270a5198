#pragma once

#include <vector>

#include "core/events/global_events_controller.h"
#include "core/ownership.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

/// A level scene has been scanned; raised on the level context's bus.
struct NewSceneObjectsHandlingGlobalEvent : GlobalEvent {
  static inline std::vector<Ref<engine::SceneObject>> rootObjects;
};

}  // namespace zavudu
