#include "gameplay/mobs/fp_player_mob_controller.h"

#include "animation/views/mob_view_controller.h"
#include "gameplay/ai/fighter.h"

namespace zavudu {

FPPlayerMobController::FPPlayerMobController(Ref<Context> context, MobSpawnData spawnData)
    : PlayerMobController(std::move(context), std::move(spawnData)) {
  fighter->alwaysAiming = true;
}

void FPPlayerMobController::OnMobViewLoaded() {
  PlayerMobController::OnMobViewLoaded();
  RightWeapon = nullptr;
  LeftWeapon = nullptr;
  MobView* view = ViewController->View();
  for (const auto& asset : view->Assets()) {
    const bool right = asset->Anchor() == "rightweaponanchor";
    if (!right && asset->Anchor() != "leftweaponanchor") continue;
    engine::SceneObject* muzzle = view->GetAnchor("AnchorMuzzle", asset->Instance());
    if (!muzzle || muzzle == asset->Instance() || !muzzle->Parent()) continue;
    (right ? RightWeapon : LeftWeapon) = muzzle->Parent();
  }
  view->DisableShadows();
}

void FPPlayerMobController::OnDamage(const DamageArgs&) {
  if (IsDead()) ViewController->Play("death");
}

}  // namespace zavudu
