#pragma once

#include "core/context/context_instance.h"
#include "engine/tween/ease.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/level_context.h"

// Sound, music and scene-object movement as steps of the game's trees, and the battle music.

namespace engine {
class Tween;
}

namespace zavudu {

/// Plays "soundId" as music, with a fade of "transitionDuration" seconds, when "music" is set; as
/// a sound group otherwise.
class PlaySoundState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void Start() override;

  engine::SharedInt soundId_;
  engine::SharedBool music_;
  engine::SharedFloat transitionDuration_;
};

/// Fades the music out over "duration" seconds, then stops the ambient loop.
class StopMusicState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("duration", duration_); }

 private:
  void Start() override;

  engine::SharedFloat duration_;
};

/// Moves "sceneObject", or else the object named "sceneObjectKey" in the level's references, to
/// the local position "targetPosition" over "duration" seconds, eased by "curve". Succeeds at once;
/// the object's own movement pauses meanwhile, and the movement ends with the level.
class MoveObjectGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void Start() override;
  Ref<engine::SceneObject> FindObject() const;

  engine::SharedSceneObject sceneObject_;
  engine::SharedText sceneObjectKey_;
  engine::SharedVector3 targetPosition_;
  engine::SharedFloat duration_;
  engine::Ease curve_ = engine::Ease::Unset;
  Ref<engine::SceneObject> movingTransform_;
  Ref<engine::Tween> tween_;
};

/// Starts the battle music when the enemies first detect the player; city-builder levels keep
/// theirs. Made in each level context.
class ZavuduSoundBridge final : public SharedObjectWithDisposeFlagCheck,
                                public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  void HandlePlayerDetected();
};

}  // namespace zavudu
