#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

class Control;
class SceneObject;

// Points are screen pixels. The answers are the same whether or not anything is drawn.

/// The frontmost object that catches a touch there; null when the touch is not on the UI.
SceneObject* UiObjectAt(Vec2 point);
inline bool IsOverUi(Vec2 point) { return UiObjectAt(point) != nullptr; }

/// The nearest running control on or above `object`; null when there is none, or for null.
Control* ControlOf(const SceneObject* object);
/// The control that a finger there would press, usable or not.
inline Control* ControlAt(Vec2 point) { return ControlOf(UiObjectAt(point)); }

/// A point at which a finger would press `control`, its middle if that will do; nothing when it is
/// hidden, covered, scrolled away or off the screen. `besideOverlay` also keeps clear of what is
/// drawn over every canvas (the developer console's button), which takes the touches it covers.
std::optional<Vec2> TouchPointOf(const Control& control, bool besideOverlay = false);

}  // namespace engine
