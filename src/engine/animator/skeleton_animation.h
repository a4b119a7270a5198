#pragma once

#include <map>
#include <memory>

#include "engine/animator/skeleton_data.h"
#include "engine/scene/component.h"

namespace engine {

class PoseMixer;

/// Shows a 2D skeleton, whose bones and sprites it makes below its object on waking, and plays its
/// animations on one track. A bone takes over a child of its parent that already has its name,
/// keeping what the document put on it, and sets only its place.
class SkeletonAnimation final : public Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  void Fields(FieldList& fields) override;

  /// May be null.
  const Asset<SkeletonData>& Data() const { return data_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  /// Empty when nothing plays.
  std::string_view AnimationName() const;
  /// Starts an animation now and drops the queued one. An unknown name changes nothing.
  void SetAnimation(std::string_view name, bool loop);
  /// Starts an animation when the present one has played through.
  void QueueAnimation(std::string_view name, bool loop);
  /// Sets how long the change from one animation to another blends, in place of "defaultMix".
  void SetMix(std::string_view from, std::string_view to, float seconds);

 private:
  friend class SkeletonAnimations;
  struct Entry {
    Asset<AnimationClip> clip;
    bool loop = false;
    float seconds = 0;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Begin(Entry entry);
  void Advance(float seconds);
  void AddPose(const Entry& entry, float weight);

  Asset<SkeletonData> data_;
  /// Loops from the start.
  std::string firstAnimation_;
  float timeScale_ = 1;
  float defaultMix_ = 0.1f;

  std::unique_ptr<PoseMixer> mixer_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  Entry current_;
  Entry fadingOut_;
  Entry queued_;
  float mixSeconds_ = 0;
};

}  // namespace engine
