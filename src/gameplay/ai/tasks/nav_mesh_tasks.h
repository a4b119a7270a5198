#pragma once

#include <limits>
#include <vector>

#include "core/ownership.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/variables.h"

namespace engine {
class NavMeshAgent;
}

namespace zavudu {

class AnimatorModel;

/// What the navigation tasks share: the agent that walks and the mob view's walk speed.
class NavMeshBaseTask : public engine::BehaviourTask {
 public:
  /// The waypoint marker: the mob warps to the point after it.
  static inline const engine::Vec3 Teleport{std::numeric_limits<float>::infinity()};

  void Fields(engine::FieldList& fields) override;

  /// Moving or about to: a path pending, or distance left, or speed.
  static bool IsOnTheMove(const engine::NavMeshAgent* agent);

 protected:
  /// Places the agent on the mesh and enables it; false without one.
  bool InitAgent();
  /// Whether point `index` of `way` is still to be walked to; sets `status_` when it is not.
  bool CanGo(const std::vector<engine::Vec3>* way, size_t index);
  void GoOrTeleport(const std::vector<engine::Vec3>& way, size_t& progress);
  void StopAgent();
  void ResetAgent();
  bool OnTheMove() const { return IsOnTheMove(navMeshAgent.Get()); }
  void OnEnd() override { StopAgent(); }

  engine::SceneObject& Target() const;

  engine::SharedSceneObject targetSceneObject;
  Ref<engine::NavMeshAgent> navMeshAgent;
  Ref<AnimatorModel> animatorModel_;
  engine::TaskStatus status_ = engine::TaskStatus::Running;
};

/// Walks to `offset`; succeeds on arrival, or at once with `dontWait`.
class NavMeshMoveTask final : public NavMeshBaseTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void OnReset() override;
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

  engine::SharedVector3 offset;
  engine::SharedBool dontWait;
};

/// Walks to point `progress_` (wrapped) of `way`; fails for an empty way.
class NavMeshMoveWayPointTask final : public NavMeshBaseTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void OnReset() override;
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

  engine::SharedVector3List way;
  engine::SharedInt progress_;
};

/// Walks the whole of `way` once; an empty way ends at once.
class NavMeshPatrolTask final : public NavMeshBaseTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void OnReset() override;
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

  engine::SharedVector3List way;
  size_t progress_ = 0;
};

}  // namespace zavudu
