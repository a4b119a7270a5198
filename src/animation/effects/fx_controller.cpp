/*
 * Plays an effect by renting an instance from the pool, showing, placing and scaling it, starting
 * a timer and then its sound. When the timer runs out, the instance is hidden and goes back to the
 * pool. FXInstance looks after the object and its timer, while FXController decides where, how
 * large and how long it plays.
 */
#include "animation/effects/fx_controller.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "assets/files/file_holder.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scenes.h"
#include "tables/battle/effect_tables.h"

namespace zavudu {

namespace {

/// How long an effect stays when nothing says otherwise.
constexpr float kDefaultLifetime = 2.0f;

/// An effect row gives no turn as all zeros, which is no quaternion at all.
engine::Quat Orientation(engine::Quat rotation) {
  if (rotation == kNoRotation) return engine::Quat(1, 0, 0, 0);
  return rotation;
}

// The default is a lower limit: systems of 0.5 and 3.5 seconds give 3.5, and one of 0.5 alone
// gives 2. Inactive children count too.
float Lifetime(engine::SceneObject& object) {
  float longest = kDefaultLifetime;
  for (engine::ParticleSystem* system :
       object.GetComponentsInChildren<engine::ParticleSystem>(engine::Inactive::Include))
    longest = std::max(longest, system->Duration());
  return longest;
}

}  // namespace

void FXInstance::Prepare() {
  engine::SceneObject* object = Object();
  if (!object) return;
  object->SetActive(true);
  if (container_)
    object->SetParent(container_.Get(), engine::Keep::Local);
  else
    engine::MakePersistent(*object);
}

void FXInstance::OnRelease() {
  // An instance can come back early, through Reset or its caller. A timer left running would then
  // release it in the middle of its next use.
  if (releaseTimer) releaseTimer->Stop();
  if (engine::SceneObject* object = Object()) object->SetActive(false);
}

void FXInstance::Dispose() {
  // The timer's callback refers to this instance, so it must not fire after the instance is gone.
  if (releaseTimer) releaseTimer->Stop();
  if (engine::SceneObject* object = Object()) object->Destroy();
}

FXController::FXController(Ref<Context> context, RowRef<EffectsEntry> entry,
                           std::shared_ptr<FileHolder> file, Ref<engine::SceneObject> container)
    : context_(std::move(context)),
      entry_(std::move(entry)),
      file_(std::move(file)),
      container_(std::move(container)),
      effectsPool_({this, &FXController::Instantiate}) {}

bool FXController::HasAnchor() const { return entry_ && entry_->Anchor.NotNull(); }

std::string FXController::AnchorName() const {
  return HasAnchor() ? entry_->Anchor->TechTitle : std::string();
}

// Gives an instance even when there is no object, so callers have to check Object.
std::unique_ptr<FXInstance> FXController::Instantiate() {
  engine::SceneObject* object = file_ ? RenderHierarchyUtils::TryInstantiate(*file_) : nullptr;
  // Matters to callers of GetInstance, who place the object themselves; PlayParticle sets the
  // scale again.
  if (object) object->SetLocalScale(engine::Vec3(entry_->Scale));
  return std::make_unique<FXInstance>(object, container_);
}

FXInstance& FXController::GetInstance() {
  FXInstance& instance = effectsPool_.Rent();
  instance.Prepare();
  return instance;
}

void FXController::PlayParticle(const engine::SceneObject& anchor, const Tracked* source) {
  PlayParticle(anchor.Position(), anchor.Rotation(), anchor.LocalScale(), std::nullopt, source);
}

void FXController::PlayParticle(engine::Vec3 position, engine::Quat rotation,
                                std::optional<engine::Vec3> scale, std::optional<float> duration,
                                const Tracked* source) {
  FXInstance& instance = GetInstance();
  engine::SceneObject* object = instance.Object();
  if (!object) {
    // Only a sound: nothing waits to be seen, so the instance goes straight back.
    ReleaseInstance(instance);
    TryPlaySound(source);
    return;
  }
  object->SetPositionAndRotation(position, Orientation(rotation));
  engine::Vec3 size = scale.value_or(engine::Vec3(1));
  // Compares the squared length, so a scale that is almost zero also becomes one.
  if (glm::dot(size, size) < 9.9999994e-11f) size = engine::Vec3(1);
  // Set on each play, because a pooled object keeps the scale of its last use. A size of 2 with a
  // row scale of 0.5 gives 1.
  object->SetLocalScale(size * entry_->Scale);
  // A given duration is used as it is, even if the particle systems run longer.
  ReleaseAfter(instance, duration.value_or(Lifetime(*object)));
  TryPlaySound(source);
}

void FXController::ReleaseAfter(FXInstance& instance, float seconds) {
  // The callback holds the instance by reference, which relies on OnRelease and Dispose stopping
  // this timer.
  instance.releaseTimer = context_->GetSharedObject<EngineTimerManager>()
                              ->SetTimer(seconds)
                              ->SetTimeMode(TimeMode::ScaledTime)
                              ->Subscribe(this, [this, &instance] { ReleaseInstance(instance); });
}

void FXController::TryPlaySound(const Tracked* source) {
  // An effect without a row or a sound group stays silent.
  if (!entry_ || entry_->SoundGroup.IsNull()) return;
  SoundArgs args(entry_->SoundGroup.Id());
  args.sourceObject = const_cast<Tracked*>(source);
  context_->GetSharedObject<AudioManager>()->PlaySound(args);
}

}  // namespace zavudu
