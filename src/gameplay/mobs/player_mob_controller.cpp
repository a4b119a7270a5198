#include "gameplay/mobs/player_mob_controller.h"

#include <utility>

#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "core/time/engine_events.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/numbers/parse_number.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/ai/player_fighter.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

namespace {

/// Slots 2 and 8: the weapon and the hands that hold it.
constexpr int32_t kFirstPersonSlotMask = 260;

/// Three numbers separated by ";"; zero when that fails.
engine::Vec3 ParseAnchor(const std::string& text) {
  engine::Vec3 result(0);
  size_t start = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const size_t end = text.find(';', start);
    const auto value =
        TryParseFloat(text.substr(start, end == std::string::npos ? end : end - start));
    if (!value || (axis < 2 && end == std::string::npos)) return engine::Vec3(0);
    result[axis] = *value;
    start = end + 1;
  }
  return result;
}

}  // namespace

PlayerMobController::PlayerMobController(Ref<Context> context, MobSpawnData spawnData)
    : MobController(std::move(context), std::move(spawnData), 2) {
  fighter = std::make_unique<PlayerFighter>(*this);
  fighter->Init(GetContext());
  boss_ = true;
  SpawnConfig.side = MobSide::Player;
  MobData.ignorePlayerInvulnerability = true;
}

PlayerMobController::~PlayerMobController() = default;

void PlayerMobController::OnMobViewLoaded() {
  engine::SceneObject& instance = *Instance();
  for (engine::Collider* collider :
       instance.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include))
    collider->Object().SetTag("Player");
  instance.GetOrAddComponent<MobHierarchy>().view = ViewController.get();
  for (engine::Renderer* renderer :
       instance.GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include))
    renderer->Object().SetActive(true);
  const auto content = GetContext()->FindContent();
  settings = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  if (!settings) return;
  if (settings->ShowWeaponWhileAim) CreateFirstPersonView();
  aimHandler_.Dispose();
  if (settings->HidePlayerWhileAim || settings->ShowWeaponWhileAim)
    aimHandler_ =
        GetContext()->events.Subscribe<EngineUpdateEvent>(this, &PlayerMobController::HandleAiming);
}

void PlayerMobController::CreateFirstPersonView() {
  // A set-up that runs again (after a weapon change) replaces the earlier first-person view.
  if (firstPersonView) {
    firstPersonView->Dispose();
    Retire(std::move(firstPersonView));
  }
  firstPersonView = std::make_unique<MobViewController>(GetContext(), BaseEntry());
  firstPersonView->slotMask = kFirstPersonSlotMask;
  firstPersonView->Mirror(*ViewController);
  engine::SceneObject* fpInstance = firstPersonView->SceneObject();
  const auto scene = GetContext()->TryGetSharedObject<LevelSceneController>();
  if (!fpInstance || !scene || !scene->MainCamera) return;
  fpInstance->SetParent(&scene->MainCamera->Object(), engine::Keep::Local);
  fpInstance->SetLocalPosition(ParseAnchor(settings->CameraPlayerAnchor));
  fpInstance->SetLocalEuler({0, 180, 0});
}

void PlayerMobController::HandleAiming() {
  const auto aiming = GetContext()->TryGetSharedObject<PlayerAimingController>();
  const bool isAiming = aiming && aiming->IsAiming();
  if (engine::SceneObject* instance = Instance(); instance && settings->HidePlayerWhileAim) {
    const bool shows = !isAiming && !instance->ActiveSelf();
    instance->SetActive(!isAiming);
    // The idle that the scope's close asked for came while the body was hidden, and was lost: so
    // that the body does not stand on in the aiming pose, its rifle raised into the view, it is
    // asked again.
    MobView* view = ViewController ? ViewController->View() : nullptr;
    if (shows && view) view->ReplayIdle();
  }
  if (engine::SceneObject* fp = firstPersonView ? firstPersonView->SceneObject() : nullptr)
    fp->SetActive(isAiming);
}

void PlayerMobController::OnDamage(const DamageArgs&) {
  const auto scene = GetContext()->TryGetSharedObject<LevelSceneController>();
  if (!scene || !scene->MainVirtualCamera) return;
  // The last hit's shake ends at rest before the next begins: begun inside it, a shake started from
  // its offset and came back to it, so that hits close together left the view turned off its aim.
  engine::tween::Kill(std::exchange(hitShake_, nullptr), true);
  hitShake_ =
      &engine::tween::ShakeRotation(scene->MainVirtualCamera->Object(), 0.3f,
                                    {.strength = {0.5f, 0.5f, 0}, .vibrato = 20, .randomness = 90});
}

void PlayerMobController::Dispose() {
  aimHandler_.Dispose();
  if (firstPersonView) firstPersonView->Dispose();
  MobController::Dispose();
}

}  // namespace zavudu
