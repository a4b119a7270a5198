/*
 * Holds tree tasks that play or stop sound and slide a scene object, and a per-level bridge that
 * starts the battle music once enemies detect the player. They all reach their services through
 * the level's context, and the tween and the event subscription are tied to its lifetime.
 */
#include "gameplay/states/sound_states.h"

#include "assets/audio/audio_manager.h"
#include "assets/audio/sound_args.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/props/moving_component.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/states/game_state_enums.h"

namespace zavudu {

void PlaySoundState::Fields(engine::FieldList& fields) {
  fields.Add("soundId", soundId_);
  fields.Add("music", music_);
  fields.Add("transitionDuration", transitionDuration_);
}

void PlaySoundState::Start() {
  const Ref<AudioManager> audio = context_->GetSharedObject<AudioManager>();
  const SoundArgs args(soundId_.Value());
  if (music_.Value()) {
    // Only music uses the transition duration; for a plain sound the field has no effect.
    audio->PlayMusic(args, transitionDuration_.Value());
  } else {
    audio->PlaySound(args);
  }
}

void StopMusicState::Start() {
  const Ref<AudioManager> audio = context_->GetSharedObject<AudioManager>();
  audio->StopMusic(duration_.Value());
  audio->StopAmbient();
}

void MoveObjectGameState::Fields(engine::FieldList& fields) {
  fields.Add("sceneObject", sceneObject_);
  fields.Add("sceneObjectKey", sceneObjectKey_);
  fields.Add("targetPosition", targetPosition_);
  fields.Add("duration", duration_);
  fields.Add("curve", curve_);
}

// An object set directly wins over the key. The key is looked up in the level's references holder,
// and a missing holder or unknown key gives an empty reference, on which `Start` does nothing.
Ref<engine::SceneObject> MoveObjectGameState::FindObject() const {
  if (sceneObject_.Value()) return sceneObject_.Value();
  const auto holder = context_->TryGetSharedObject<ObjectsReferencesHolder>();
  if (!holder) return {};
  const auto found = holder->references.find(sceneObjectKey_.Value());
  return found == holder->references.end() ? Ref<engine::SceneObject>() : found->second;
}

void MoveObjectGameState::Start() {
  movingTransform_ = FindObject();
  if (!movingTransform_) return;
  const Ref<BaseMovingComponent> moving = movingTransform_->GetComponent<BaseMovingComponent>();
  // Switched off while the tween runs, so that two movers don't set the position of one object;
  // the completion handler switches it on again.
  if (moving) moving->SetEnabled(false);
  tween_ = engine::tween::LocalMove(*movingTransform_, targetPosition_.Value(), duration_.Value())
               .SetEase(curve_)
               .OnComplete({movingTransform_.Get(), [moving] {
                              if (moving) moving->SetEnabled(true);
                            }});
  // Kills the tween when the context is disposed, so it doesn't go on moving an object of a level
  // that has ended. The handle is captured by value and doesn't depend on this task.
  context_->AddDisposable(Action::Unowned([tween = tween_] {
    if (tween) tween->Kill();
  }));
}

void ZavuduSoundBridge::Initialize() {
  AddDisposable(context->events.Subscribe<PlayerDetectedByEnemies>(
      this, &ZavuduSoundBridge::HandlePlayerDetected));
}

void ZavuduSoundBridge::HandlePlayerDetected() {
  const Ref<LevelsProvider> levels = TryGetSharedObject<LevelsProvider>();
  // City-builder levels keep their current music; with no levels provider the type is unknown and
  // the battle music plays.
  if (levels && levels->GetActualLevel().type == GameStateEnum::CityBuilder) return;
  const SoundArgs music(ZavuduGameMainMusic::LevelBackground);
  GetSharedObject<AudioManager>()->PlayMusic(music, 0);
}

}  // namespace zavudu
