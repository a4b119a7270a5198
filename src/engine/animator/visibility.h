#pragma once

namespace engine {

class SceneObject;

/// Whether a running camera may see a character at `object`, or its shadow. True whenever nothing
/// is being drawn.
bool IsInSight(const SceneObject& object);

}  // namespace engine
