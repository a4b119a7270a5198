#include "gameplay/scene/register_scene.h"

#include "engine/scene/component_catalog.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/gravity_vector.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/object_references.h"

namespace zavudu {

void RegisterSceneComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<InteractiveObject, Exploder, ItemConfig>();
  catalog
      .Add<CameraViewAnchors, PlayerCameraHierarchy, GravityVector, ObjectReference, CoverConfig>();
}

}  // namespace zavudu
