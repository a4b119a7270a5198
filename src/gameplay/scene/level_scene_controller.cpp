/*
 * Loads a level's scene through a queue of tasks and reads what the level needs from it. LoadScene
 * stores the level's arguments and queues the load, the patches, the scan and the mobs in that
 * order; engine updates drive the queue. The scan finds the camera rig, walks the root objects for
 * markers, sets light and gravity, and then raises an event with the roots. The developer toggles
 * at the end stand apart from this path.
 */
#include "gameplay/scene/level_scene_controller.h"

#include "content/patches/load_patch_tasks.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/tasks/task_queue.h"
#include "core/time/engine_events.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/damage/mob_covers_manager.h"
#include "gameplay/levels/level_model.h"
#include "gameplay/mobs/load_mobs_task.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/gravity_vector.h"
#include "gameplay/scene/scene_events.h"
#include "gameplay/scene/scenes_manager.h"
#include "gameplay/states/context_holder_component.h"
#include "tables/battle/weapon_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {
namespace {

constexpr int32_t kCityBuilderLevel = 4;
/// The scene's layers that its main light leaves dark.
constexpr uint32_t kUnlitLayers = (1u << 6) | (1u << 7);

}  // namespace

void LevelSceneController::Initialize() {
  scenesManager_ = GetSharedObject<ScenesManager>();
  FindCameraRig();
}

// Takes the first rig found. Without one the references already held stay as they are. It runs at
// the start and again for each scanned scene.
void LevelSceneController::FindCameraRig() {
  const std::vector<PlayerCameraHierarchy*> rigs = engine::FindComponents<PlayerCameraHierarchy>();
  if (rigs.empty()) return;
  CameraHierarchy = rigs.front();
  MainVirtualCamera = CameraHierarchy->mainVirtualCamera;
  MainCamera = CameraHierarchy->mainCamera;
}

void LevelSceneController::OnDispose() {
  // The queue exists only once a load has been asked for.
  if (queue_) queue_->Dispose();
}

void LevelSceneController::LoadScene(const LevelArgs& level, Action done) {
  if (!queue_) {
    // Made on the first load and kept for later ones; the update event, not a caller, moves it
    // forward.
    queue_ = std::make_unique<TaskQueue>("scenesManager");
    queue_->SetContext(context);
    AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, [this] { queue_->Update(); }));
  }
  // Scenes are compared by row id, and two levels without a scene row do not count as the same. A
  // level that brings no row loads nothing and leaves the held arguments unchanged.
  const bool sameScene = levelArgs.sceneEntry && level.sceneEntry &&
                         levelArgs.sceneEntry.Id() == level.sceneEntry.Id();
  if (!sameScene && level.sceneEntry) {
    if (const Ref<LevelModel> model = TryGetSharedObject<LevelModel>())
      model->entry = level.sceneEntry;
    // Stored before the weapon is resolved, because GetWeapon reads these arguments.
    levelArgs = level;
    scenesManager_->LoadScene(*level.sceneEntry, *queue_);
    WeaponTypeEntry = GetWeapon();
    // A patch's scene part changes objects of the active scene, so it comes after the load.
    queue_->Emplace<LoadPatchTask>();
    queue_->Emplace<LoadLocalPatchTask>();
    // The scan follows the patches, so it sees the objects as they left them.
    queue_->Emplace<HandleNewSceneTask>();
    queue_->Emplace<LoadMobsTask>();
  }
  // Goes behind whatever is still queued, so a repeated request for a scene that is still loading
  // calls back only after that load's tasks.
  queue_->Add(std::move(done));
}

// Tries the scene row's own weapon, then the builder gun on a city builder level, then the first
// weapon in sorted order. The result is null only when there is no content or it has no weapons.
RowRef<WeaponTypesEntry> LevelSceneController::GetWeapon() const {
  if (levelArgs.sceneEntry && levelArgs.sceneEntry->WeaponType)
    return levelArgs.sceneEntry->WeaponType.Entry();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return nullptr;
  const auto& weapons = content->GetSorted<WeaponTypesEntry>();
  if (static_cast<int32_t>(levelArgs.type) == kCityBuilderLevel) {
    for (const auto& weapon : weapons)
      if (weapon->TechTitle == "builder_gun") return weapon;
  }
  return weapons.empty() ? nullptr : weapons.front();
}

std::string LevelSceneController::WeaponTypeName() const {
  // Unlike GetWeapon, this looks at the scene row alone, so the name can differ from the resolved
  // weapon's.
  if (!levelArgs.sceneEntry || !levelArgs.sceneEntry->WeaponType) return "rifle";
  return levelArgs.sceneEntry->WeaponType->TechTitle;
}

bool LevelSceneController::FirstPersonView() const {
  const std::string name = WeaponTypeName();
  return name == "pistols" || name == "pistols_selective";
}

void LevelSceneController::ApplyAnchors() {
  // Runs during the scan, and does nothing until both an anchor and a rig are known.
  if (!ViewAnchors || !ViewAnchors->Forward || !CameraHierarchy) return;
  engine::SceneObject& forward = *ViewAnchors->Forward;
  CameraHierarchy->Object().SetPositionAndRotation(forward.Position(), forward.Rotation());
  // The rig takes the anchor's pose and the virtual camera that of the anchor's first child. The
  // camera comes second, so moving the rig cannot shift it afterwards.
  if (MainVirtualCamera && forward.ChildCount() > 0) {
    const engine::SceneObject& eye = forward.Child(0);
    MainVirtualCamera->Object().SetPositionAndRotation(eye.Position(), eye.Rotation());
  }
}

// The flag is shared with ToggleColliders, so a call to either one flips the state that the other
// sets next.
void LevelSceneController::ToggleParticles() {
  for (engine::ParticleSystem* particles :
       engine::FindComponents<engine::ParticleSystem>(engine::Inactive::Include))
    particles->Object().SetActive(emit_);
  emit_ = !emit_;
}

void LevelSceneController::ToggleColliders() {
  for (engine::Collider* collider :
       engine::FindComponents<engine::Collider>(engine::Inactive::Include))
    collider->SetEnabled(emit_);
  emit_ = !emit_;
}

void LevelSceneController::ToggleFog() {
  if (engine::Environment* environment = engine::Environment::Current())
    environment->atmosphere.fog = !environment->atmosphere.fog;
}

void HandleNewSceneTask::Body() { GetSharedObject<LevelSceneController>()->HandleNewScene(); }

void LevelSceneController::HandleNewScene() {
  // The loaded scene may bring its own camera rig.
  FindCameraRig();
  const std::vector<engine::SceneObject*> roots = engine::Get<engine::Scenes>().Active().Roots();
  // Only the points are emptied here; a scene without anchors leaves the earlier view reference in
  // place.
  MapPoints.clear();
  for (engine::SceneObject* root : roots) ScanRoot(*root);

  // Every light of the engine is a sun, so the first one found is the first directional light.
  for (engine::SceneObject* root : roots) {
    if (engine::Light* light = root->GetComponentInChildren<engine::Light>()) {
      // Clears two bits and keeps the rest: a mask of 0xFFFFFFFF becomes 0xFFFFFF3F.
      light->SetCullingMask(light->CullingMask() & ~kUnlitLayers);
      break;
    }
  }
  // Starts from the default, so a scene without a marker does not inherit the gravity of the one
  // before. The first marker in root order wins.
  engine::Vec3 gravity = engine::physics::kDefaultGravity;
  for (engine::SceneObject* root : roots) {
    if (const GravityVector* marker = root->GetComponentInChildren<GravityVector>()) {
      gravity = marker->Gravity();
      break;
    }
  }
  engine::physics::SetGravity(gravity);

  // Filled before the event is raised, as listeners find the roots in this static list.
  NewSceneObjectsHandlingGlobalEvent::rootObjects.assign(roots.begin(), roots.end());
  context->InvokeEvent<NewSceneObjectsHandlingGlobalEvent>(false, false);
}

void LevelSceneController::ScanRoot(engine::SceneObject& root) {
  const Ref<MobCoversManager> covers = GetSharedObject<MobCoversManager>();
  for (MapPoint* point : root.GetComponentsInChildren<MapPoint>()) {
    // A cover point goes to the covers manager and also into the general list.
    if (point->PointType == MapPointType::Cover) covers->AddCover(point->Object().Position());
    MapPoints.emplace_back(*point);
  }
  // One set of anchors is taken from each root, so when several roots have one, the last scanned
  // stays current. Its object is switched off, but the poses of its anchors are still read.
  if (CameraViewAnchors* anchors = root.GetComponentInChildren<CameraViewAnchors>()) {
    ViewAnchors = anchors;
    anchors->Object().SetActive(false);
    ApplyAnchors();
  }
  // A scene script waits for the level context before it runs.
  engine::BehaviourTree* script = root.GetComponent<engine::BehaviourTree>();
  // A script that is already enabled is left alone and gets no context here.
  if (script && !script->Enabled()) {
    root.GetOrAddComponent<ContextHolderComponent>().contexts.push_back(context);
    script->SetEnabled(true);
  }
}

}  // namespace zavudu
