/*
 * Gives a fighting mob its parts and moves it between loading, fighting and death. The constructor
 * makes the health bar and the fighter; the loaded view then supplies the anchors, physics bodies,
 * animation events and AI. OnStart and OnStop switch the AI through the MobHierarchy on the scene
 * object, which refers to the controller that `ai_` owns, so neither has an effect before the view
 * has loaded. Damage ends in OnDamage, which either shows the bar or shuts the mob down, frees its
 * bodies and dims it.
 */
#include "gameplay/mobs/enemy_mob_controller.h"

#include "animation/views/mob_view_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/text/format.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/damage/mob_covers_manager.h"
#include "gameplay/mobs/hp_bar_component.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

namespace {

// Inactive children are visited too, so a part that is switched on later has the same physics
// state as the rest.
void ForEachBody(engine::SceneObject& instance, const auto& visit) {
  for (engine::Rigidbody* body :
       instance.GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include))
    visit(*body);
}

}  // namespace

EnemyMobController::EnemyMobController(Ref<Context> context, MobSpawnData spawnData)
    : MobController(std::move(context), std::move(spawnData), 1) {
  hpBarComponent_ = std::make_unique<HpBarComponent>(*this, GetContext());
  // A mob of the type Wanted, or one without a type row, keeps the `boss_` value that the base
  // class gave it.
  if (const auto type = MobType(); type && type.Id() != ZavuduContentMobTypes::Wanted)
    boss_ = type->LevelBoss;
  fighter = std::make_unique<Fighter>(*this);
  fighter->Init(GetContext());
  // The subscription covers later stat collections, and the direct call below covers stats
  // collected before it existed. The fighter is made first because UpdateAggro writes to it.
  aggroUpdate_ = StatsCollected.Subscribe(this, &EnemyMobController::UpdateAggro);
  UpdateAggro();
}

// Defined here because the header only declares AiController and HpBarComponent, and their
// unique_ptr members need the complete types to delete them.
EnemyMobController::~EnemyMobController() = default;

void EnemyMobController::UpdateAggro() {
  if (fighter && StatsHolder)
    fighter->heroAggroProb = StatsHolder->GetStat(ZavuduGameMainGameStats::HeroAggroProb).Value();
}

void EnemyMobController::OnMobViewLoaded() {
  engine::SceneObject& instance = *Instance();
  auto& hierarchy = instance.GetOrAddComponent<MobHierarchy>();
  hierarchy.view = ViewController.get();
  rootHierarchy_ = &hierarchy;
  // Without a spawn point the mob stays where its instance already is. This comes before CreateAi,
  // which picks a cover by the mob's position.
  instance.SetPositionAndRotation(SpawnPoint() ? SpawnPoint()->Position() : instance.Position(),
                                  SpawnPoint() ? SpawnPoint()->Rotation() : instance.Rotation());
  for (engine::Collider* collider :
       instance.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include))
    collider->Object().SetTag("Mob");
  // Kinematic bodies ignore forces and leave the pose to the animation, until BecomeRagdoll
  // releases them.
  ForEachBody(instance, [](engine::Rigidbody& body) { body.SetKinematic(true); });
  Hat = GetAnchor("hat");
  Head = GetAnchor("Base HumanHead");
  HeadShotTarget = GetAnchor("headShotAnchor");
  // The weapon is the first child of its anchor. A missing or empty anchor leaves the weapon
  // pointer as it was.
  if (engine::SceneObject* right = GetAnchor("rightWeaponAnchor"); right && right->ChildCount())
    RightWeapon = &right->Child(0);
  if (engine::SceneObject* left = GetAnchor("leftWeaponAnchor"); left && left->ChildCount())
    LeftWeapon = &left->Child(0);
  // Needs `Head` to be set already: the bar is placed by it when the view has no anchor for the
  // bar.
  hpBarComponent_->TryInit();
  // Utility mobs and views without behaviour end here, with a bar and anchors but no weight
  // change, navmesh, animation events or AI from this method.
  if (SpawnConfig.utility || !ViewController->HasBehaviour()) return;
  const float weight = StatsHolder->GetStat(GameStats::WeightMultiplier).Value();
  // Multiplies the mass each body already has, so the limbs keep their proportions: with a weight
  // of 1.5, bodies of 10 and 2 become 15 and 3.
  ForEachBody(instance, [weight](engine::Rigidbody& body) { body.SetMass(body.Mass() * weight); });
  ViewController->InitNavmesh();
  SubscribeAnimationEvents();
  // Made now, so that the teams can give its tree an enemy before the mob starts.
  CreateAi();
  // With a negative delay the mob has its AI ready but is not started here.
  if (SpawnConfig.spawnDelay >= 0) Start();
}

void EnemyMobController::SubscribeAnimationEvents() {
  // Dropping the old subscription first keeps one contact event from firing two shots when this
  // runs again.
  animationEvents_.Dispose();
  MobView* view = ViewController->View();
  if (!view || !view->animatorController) return;
  animationEvents_ = view->animatorController->OnAnimationEvent.Subscribe(
      this, &EnemyMobController::HandleAnimationEvent);
}

void EnemyMobController::HandleAnimationEvent(const std::string& name) {
  const bool right = name == "contact" || name == "contactRight";
  if (!right && name != "contactLeft") return;
  GetContext()->GetSharedObject<EnemyShootingController>()->Shoot(*this, right);
}

void EnemyMobController::OnDamage(const DamageArgs& args) {
  if (IsDead()) {
    hpBarComponent_->Dispose();
    animationEvents_.Dispose();
    // An animator left on would go on posing the bones against the ragdoll's physics.
    if (MobView* view = ViewController->View(); view && view->Animator())
      view->Animator()->SetEnabled(false);
    Stop();
    if (MobData.CanDie()) BecomeRagdoll();
    DimBody();
  } else if (MobData.CanDie()) {
    hpBarComponent_->Show();
  }
  // Also reached by the killing hit: disposing the bar ends its fade but keeps the billboard, so
  // the last number can still fly off. A mob that cannot die gets its number without the health
  // bar.
  hpBarComponent_->ShowDamage(args.damage, args.headShot);
}

void EnemyMobController::ShowAbsorbedHit(const DamageArgs& args) {
  if (IsDead()) return;
  hpBarComponent_->Show();
  hpBarComponent_->ShowBlocked(AbsorbedHitWords(args));
}

std::string EnemyMobController::AbsorbedHitWords(const DamageArgs& args) const {
  if (!Hat || args.explosion) return UiText("UI_Damage_Shield");
  // Both the slot and the row it refers to may be empty. Either case, like a hat without a title,
  // ends in the general "blocked" words.
  const RowRef<ItemEntry>* hat = Items.Find(Slots::Hat);
  const std::string title = hat && *hat ? (*hat)->Title() : std::string();
  if (title.empty()) return UiText("UI_Damage_Blocked");
  return Format(UiText("UI_Damage_HatOff"), title);
}

void EnemyMobController::BecomeRagdoll() {
  engine::SceneObject* instance = Instance();
  if (!instance) return;
  ForEachBody(*instance, [](engine::Rigidbody& body) {
    body.SetKinematic(false);
    body.SetInterpolate(true);
  });
}

void EnemyMobController::DimBody() {
  engine::SceneObject* instance = Instance();
  if (!instance) return;
  for (engine::Renderer* renderer :
       instance->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
    if (renderer->SharedMaterials().empty()) continue;
    // The fade works on the renderer's own material, since changing a shared one would dim living
    // mobs as well.
    engine::Material& material = renderer->OwnMaterial();
    auto& m = material;
    if (m.HasProperty("_RimMin"))
      engine::tween::To(
          *renderer, [&m] { return m.GetFloat("_RimMin"); },
          [&m](float value) { m.SetFloat("_RimMin", value); }, 0.0001f, 1)
          .SetDelay(1);
    // The target is taken from the glow at the moment of death: a channel at 0.8 fades to 0.6.
    if (m.HasProperty("_EmissionColor"))
      engine::tween::To(
          *renderer, [&m] { return m.GetColor("_EmissionColor"); },
          [&m](engine::Color value) { m.SetColor("_EmissionColor", value); },
          m.GetColor("_EmissionColor") * 0.75f, 1)
          .SetDelay(1);
  }
}

void EnemyMobController::OnStart() {
  if (!rootHierarchy_ || !ViewController->View()) return;
  // A dead mob stays off only if it can die; one that cannot die is started whatever its health.
  if (MobData.CanDie() && IsDead()) return;
  if (!rootHierarchy_->ai) CreateAi();
  rootHierarchy_->ai->SetEnabled(true);
}

// Needs `rootHierarchy_` and a loaded view, as both are dereferenced unchecked.
void EnemyMobController::CreateAi() {
  // A wave reset makes a new one; the old one stops and is freed at the end of the frame.
  if (ai_) {
    ai_->SetEnabled(false);
    engine::Retire(std::move(ai_));
  }
  ai_ = std::make_unique<AiController>(*this, FindBehaviourTree(*ViewController->View()));
  rootHierarchy_->ai = ai_.get();
  ai_->AssignIdlePatrol(ToVector(SpawnConfig.idlePatrol));
  ai_->AssignBattlePatrol(ToVector(SpawnConfig.battlePatrol));
  const auto covers = GetContext()->GetSharedObject<MobCoversManager>();
  ai_->AssignCover(covers->GetCoverFor(rootHierarchy_->Object().Position()));
  // The getter reads `ai_` at each call instead of keeping a pointer, so after a wave reset it
  // asks the new controller.
  if (ai_->GetSafeCover())
    fighter->InCoverGetter = Delegate<bool()>(this, [this] { return ai_ && ai_->GetSafeCover(); });
}

void EnemyMobController::OnStop() {
  if (rootHierarchy_ && rootHierarchy_->ai) rootHierarchy_->ai->SetEnabled(false);
}

// The mob's own subscriptions end before the base class is disposed, so no stat or animation event
// reaches a mob that is half taken down.
void EnemyMobController::Dispose() {
  aggroUpdate_.Dispose();
  animationEvents_.Dispose();
  hpBarComponent_->Dispose();
  MobController::Dispose();
}

}  // namespace zavudu
