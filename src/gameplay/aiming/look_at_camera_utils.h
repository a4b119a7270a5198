#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/context/disposable.h"
#include "core/ownership.h"
#include "engine/math/vector.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace zavudu {

class Context;

/// Temporary virtual cameras that look at something: the boss's way out, a building.
namespace LookAtCameraUtils {

/// Owns the camera's object, and the "temp" target when there is one.
class LookAtCameraHandle : public Tracked, public IDisposable {
 public:
  void Dispose() override;

  Ref<engine::VirtualCamera> camera;
  Ref<engine::SceneObject> temp;
};

/// A camera from `templateName` that follows and looks at `target`, offset from it along the
/// main camera's direction by `extraDistance` (plus the present distance when `keepDistance`);
/// `height` replaces the offset's y. Null for a null target.
std::unique_ptr<LookAtCameraHandle> LookAt(
    engine::SceneObject* target, Context& context, float extraDistance, bool keepDistance,
    std::optional<float> height, const std::string& templateName = "WantedExitVirtualCamera");
/// The same for a point, which gets a scene object named "temp".
std::unique_ptr<LookAtCameraHandle> LookAt(engine::Vec3 point, Context& context,
                                           float extraDistance, bool keepDistance,
                                           std::optional<float> height = std::nullopt);
/// The boss-exit view: 7 units plus `extraDistance` away, 3 units up.
std::unique_ptr<LookAtCameraHandle> LookAt(engine::SceneObject* target, Context& context,
                                           float extraDistance, bool keepDistance);

}  // namespace LookAtCameraUtils
}  // namespace zavudu
