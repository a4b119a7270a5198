/*
 * Fits the player's mob to a first-person camera rig. The weapon type picks the rig anchor that
 * the mob hangs from, and once the view has loaded the weapons are taken from the muzzles of its
 * assets. The overrides for the loaded view and for damage call the base class first and then
 * adjust its result.
 */
#include "gameplay/mobs/fp_player_mob_controller.h"

#include "animation/views/mob_view_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/level_scene_controller.h"

namespace zavudu {

FPPlayerMobController::FPPlayerMobController(Ref<Context> context, MobSpawnData spawnData)
    : PlayerMobController(std::move(context), std::move(spawnData)) {
  fighter->alwaysAiming = true;
}

void FPPlayerMobController::AssignSpawnPoint() {
  const auto scene = GetContext()->TryGetSharedObject<LevelSceneController>();
  engine::SceneObject* instance = Instance();
  // Without a scene, a rig or an instance the spawn point stays as it was.
  if (!scene || !scene->CameraHierarchy || !instance) return;
  // Item type 3 is the machine gun.
  const PlayerCameraHierarchy& rig = *scene->CameraHierarchy;
  SpawnConfig.spawnPoint = WeaponItemType == 3 ? rig.MachineGunAnchor : rig.PistolsAnchor;
  if (SpawnConfig.spawnPoint)
    instance->SetParent(SpawnConfig.spawnPoint.Get(), engine::Keep::Local);
}

void FPPlayerMobController::OnMobViewLoaded() {
  // The base runs first, so the weapons found below replace any that it set.
  PlayerMobController::OnMobViewLoaded();
  RightWeapon = nullptr;
  LeftWeapon = nullptr;
  MobView* view = ViewController->View();
  for (const auto& asset : view->Assets()) {
    const bool right = asset->Anchor() == "rightweaponanchor";
    if (!right && asset->Anchor() != "leftweaponanchor") continue;
    engine::SceneObject* muzzle = view->GetAnchor("AnchorMuzzle", asset->Instance());
    // The weapon is the muzzle's parent. An asset without a muzzle, or whose root is the muzzle
    // itself, is skipped, and its hand stays null if no other asset fills it.
    if (!muzzle || muzzle == asset->Instance() || !muzzle->Parent()) continue;
    (right ? RightWeapon : LeftWeapon) = muzzle->Parent();
  }
  view->DisableShadows();
  // The rig hangs around the camera: its hit boxes would stop every shot the player fires.
  for (engine::Collider* collider :
       Instance()->GetComponentsInChildren<engine::Collider>(engine::Inactive::Include))
    collider->Object().SetLayer(engine::physics::kIgnoreRaycastLayer);
}

void FPPlayerMobController::OnDamage(const DamageArgs& args) {
  PlayerMobController::OnDamage(args);
  if (IsDead()) ViewController->Play("death");
}

}  // namespace zavudu
