/*
 * Puts the component types for physics, navigation, animation, behaviour trees and virtual cameras
 * into the catalog, as the last step of ComponentCatalog's constructor, after rendering, interface
 * and audio, so that scenes and templates can name them.
 */
#include "engine/scene/register_motion.h"

#include "engine/animator/animator.h"
#include "engine/animator/skeleton_animation.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/look_at_constraint.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/component_catalog.h"

namespace engine {

void RegisterMotion(ComponentCatalog& catalog) {
  catalog.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
  catalog.Add<Rigidbody, HingeJoint, RagdollJoint>();
  catalog.Add<NavMeshSurface, NavMeshModifier, NavMeshAgent>();
  catalog.Add<Animator, SkeletonAnimation, BehaviourTree>();
  catalog.Add<VirtualCamera, CameraBrain, LookAtConstraint>();
}

}  // namespace engine
