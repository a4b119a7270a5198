#pragma once

#include "engine/behaviour/behaviour_task.h"

namespace engine::tasks {

/// Succeeds after "seconds", or after a random time between that and a greater "maxSeconds". At
/// each tick it writes the seconds that it still waits into "left", when given, down to 0 as it
/// ends.
class Wait final : public BehaviourTask {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnStart() override;
  TaskStatus OnUpdate() override;
  double Now() const;

  SharedFloat seconds_;
  SharedFloat maxSeconds_;
  SharedFloat left_;
  /// Whether the time scale is ignored.
  bool unscaled_ = false;
  double endsAt_ = 0;
};

/// Runs until it is aborted.
class Idle final : public BehaviourTask {
 private:
  TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

/// Turns the tree's object about the vertical until it faces "target"; fails without one.
class FaceTarget final : public BehaviourTask {
 public:
  void Fields(FieldList& fields) override;

 private:
  TaskStatus OnUpdate() override;

  SharedSceneObject target_;
  SharedFloat degreesPerSecond_{360};
};

/// Plays a state on the object's `IStatePlayer`, or else on its `Animator`, and runs until the
/// state has played once. Fails when there is no such state.
class PlayState final : public BehaviourTask {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnStart() override;
  TaskStatus OnUpdate() override;

  SharedText state_;
  /// Seconds.
  SharedFloat fade_{0.15f};
  bool wait_ = true;
  /// Whether a character stays in the state instead of going back to its idle.
  bool hold_ = false;
  /// Empty when nothing could be played.
  std::optional<double> endsAt_;
};

}  // namespace engine::tasks
