/*
 * Gives the engine's component catalog the component types used in level scenes.
 */
#include "gameplay/scene/register_scene.h"

#include "engine/scene/component_catalog.h"
#include "gameplay/props/building_config.h"
#include "gameplay/props/looped_platform.h"
#include "gameplay/props/looped_spawner.h"
#include "gameplay/props/random_moving.h"
#include "gameplay/props/trigger_area.h"
#include "gameplay/scene/camera_fov_synchronizer.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/gravity_vector.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/narrow_view_scale.h"
#include "gameplay/scene/object_references.h"

namespace zavudu {

// A type is registered by being a template argument here, which is why the headers of the
// components are included above. Callers need only the forward declaration of the catalog, as they
// pass it by reference. A new component for level scenes is added to one of these lists.
void RegisterSceneComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<InteractiveObject, Exploder, ItemConfig>();
  catalog
      .Add<CameraViewAnchors, PlayerCameraHierarchy, GravityVector, ObjectReference, CoverConfig>();
  catalog.Add<NarrowViewScale, CameraFOVSynchronizer>();
  catalog.Add<BuildingConfig, TriggerArea, LoopedPlatform, LoopedSpawner, RandomMoving>();
}

}  // namespace zavudu
