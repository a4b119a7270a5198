/*
 * Maps keys to scene objects by searching the roots of a scene for their reference components. A
 * scan event adds what it finds to the map, while a reset rebuilds the map from the active scene.
 * The level's scene cleanup at the end asks the shared scenes manager to unload.
 */
#include "gameplay/scene/object_references.h"

#include "core/context/context.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/scene/scene_events.h"
#include "gameplay/scene/scenes_manager.h"

namespace zavudu {

void ObjectsReferencesHolder::Initialize() {
  AddDisposable(context->events.Subscribe<NewSceneObjectsHandlingGlobalEvent>(
      this, &ObjectsReferencesHolder::HandleNewScene));
}

// Adds without clearing, so entries of an earlier scan stay until their key is taken again or the
// map is reset. The roots come from the event's static list, which must be filled before the event
// is raised.
void ObjectsReferencesHolder::HandleNewScene() {
  for (const Ref<engine::SceneObject>& root : NewSceneObjectsHandlingGlobalEvent::rootObjects)
    if (root) Collect(*root);
}

void ObjectsReferencesHolder::ResetObjectReferences() {
  references.clear();
  for (engine::SceneObject* root : engine::Get<engine::Scenes>().Active().Roots()) Collect(*root);
}

void ObjectsReferencesHolder::Collect(engine::SceneObject& root) {
  for (ObjectReference* reference : root.GetComponentsInChildren<ObjectReference>())
    references[reference->key] = &reference->Object();
}

void LevelScenesManager::OnDispose() {
  // False spares the newest tracked scene.
  if (const Ref<ScenesManager> scenes = TryGetSharedObject<ScenesManager>()) scenes->Unload(false);
}

}  // namespace zavudu
