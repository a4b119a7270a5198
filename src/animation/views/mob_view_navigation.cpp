/*
 * Puts a view's rig on the navigation mesh and links its root motion to the animator's model.
 * InitNavmesh needs a rig and a scene with a mesh; it gives the rig an agent, sets that up from
 * the row if there is one, and moves a rig that is off the mesh. Last comes the root motion
 * component, with either local culling or the animator's own culling mode.
 */
#include "animation/components/root_motion_nav_mesh_component.h"
#include "animation/views/mob_view.h"
#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/scene/camera_controller.h"
#include "core/scenes/scene_tasks.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/render/camera.h"
#include "tables/battle/mob_view_tables.h"

namespace zavudu {
namespace {

constexpr float kWalkSmoothingSeconds = 0.1f;

void StartLocalCulling(RootMotionNavMeshComponent& component, Context& context) {
  if (const auto cameras = context.TryGetSharedObject<ICameraController>()) {
    component.localCulling = true;
    component.cullingAnchor = cameras->Camera();
    component.UpdateBounds();
  }
  // Subscribed even without a camera controller, in which case local culling is not switched on
  // here.
  context.events.Subscribe<ScreenSizeChangedEvent>(&component,
                                                   &RootMotionNavMeshComponent::UpdateBounds);
}

}  // namespace

void MobView::InitNavmesh() {
  engine::SceneObject* rig = Instance();
  if (!rig || !context_->GetSharedObject<SceneModel>()->navMeshAvailable) return;
  // A second call finds the component already there and sets it up again.
  NavMeshAgent = rig->GetOrAddComponent<engine::NavMeshAgent>();
  if (navMeshAgentEntry) ConfigureAgent();
  if (!NavMeshAgent->IsOnNavMesh()) {
    const auto place = engine::navigation::SamplePosition(rig->Position(), kNavMeshReach);
    // With no mesh within `kNavMeshReach` the rig stays where it is.
    if (place) rig->SetPosition(*place);
  }

  auto& rootMotion = rig->GetOrAddComponent<RootMotionNavMeshComponent>();
  rootMotion.animatorModel = animatorModel;
  if (VornhelmUtilsDeveloperSettings::localCulling || RootMotionNavMeshComponent::autoCulling) {
    StartLocalCulling(rootMotion, *context_);
  } else {
    animatorModel->SetAnimatorCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
  }
}

// Needs both the row and the agent, which InitNavmesh has seen to.
void MobView::ConfigureAgent() {
  const NavMeshAgentEntry& row = *navMeshAgentEntry;
  engine::NavMeshAgent& agent = *NavMeshAgent;
  agent.angularSpeed = row.AngularSpeed;
  agent.autoBraking = row.AutoBraking;
  agent.radius = row.Radius;
  agent.height = row.Height;
  agent.stoppingDistance = row.StoppingDistance;
  agent.updateRotation = row.AgentControlsRotation;
  // A row speed of 0 or less keeps the speed that the agent has.
  if (row.Speed > 0) agent.speed = row.Speed;
  if (agent.stoppingDistance > 0) animatorModel->smoothSpeed = kWalkSmoothingSeconds;
}

}  // namespace zavudu
