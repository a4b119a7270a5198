/*
 * Writes one log line for each status change of the scene object that the component sits on.
 */
#include "assets/graphics/graphics_bundle_instance_logger.h"

#include "core/log/log.h"
#include "core/scene/scene_object_utils.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"

namespace zavudu {

void GraphicsBundleInstanceLogger::Write(std::string_view status) const {
  const engine::SceneObject& object = Object();
  // The object's memory address is logged too, as it tells apart living instances that share one
  // path.
  Log::Info("{0}",
            Format("GraphicsBundleInstance {0} {1}, {2}, activeSelf:{3}, "
                   "activeInHierarchy:{4}",
                   SceneObjectUtils::GetFullPath(object), reinterpret_cast<uintptr_t>(&object),
                   status, object.ActiveSelf(), object.ActiveInHierarchy()));
}

}  // namespace zavudu
