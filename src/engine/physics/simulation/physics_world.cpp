/*
 * Runs the Bullet world in two parts of the frame loop. Step, in the physics phase, brings bodies,
 * joints and obstacles up to date, simulates one fixed delta if any body is awake, and then looks
 * for trigger entries. MoveObjects, in the update phase, makes scene objects follow their bodies.
 * Proxies enter and leave through AddObstacle, AddBody and Remove, which also keep the assembly
 * table that the pair filter reads.
 */
#include "engine/physics/simulation/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/loop/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 14;
// Ends the climb when joints form a loop.
constexpr int kMaxJointChain = 64;
constexpr int kObstacleGroup = btBroadphaseProxy::StaticFilter;
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;

/// The body at the top of `body`'s chain of joints.
const Rigidbody* AssemblyOf(const Rigidbody* body) {
  for (int i = 0; body && i < kMaxJointChain; ++i) {
    const auto* joint = body->Object().GetComponent<Joint>();
    if (!joint || !joint->ConnectedBody()) break;
    body = joint->ConnectedBody();
  }
  return body;
}

/// Lets a pair collide when one of them can move and they are not tied together.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // One direction is enough, as the masks mirror each other: bodies accept bodies and obstacles,
    // obstacles accept bodies only, so two obstacles are dropped here.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    // An obstacle without a body maps to null, which matches no body's assembly. Both objects must
    // be in the table, since at() throws for a missing key.
    return assemblies.at(a->m_clientObject) != assemblies.at(b->m_clientObject);
  }

  std::unordered_map<const void*, const Rigidbody*> assemblies;
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    found = found || point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

/// Calls `visit` with the two sides of each contact of the last step, both ways round.
template <class Visit>
void ForEachContact(btDispatcher& dispatcher, Visit visit) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
    if (contact.getNumContacts() == 0) continue;
    visit(*contact.getBody0(), *contact.getBody1());
    visit(*contact.getBody1(), *contact.getBody0());
  }
}

int DepthOf(const SceneObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

struct PhysicsWorld::Backend {
  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared last because it points to the other members and must be destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<Backend>()) {
  Bullet().setGravity(ToBullet(physics::kDefaultGravity));
  // Leaves the bounds of resting objects alone during a step, which is why ColliderProxy updates
  // those of a moved obstacle itself.
  Bullet().setForceUpdateAllAabbs(false);
  Bullet().getSolverInfo().m_numIterations = kSolverIterations;
  Bullet().getPairCache()->setOverlapFilterCallback(&backend_->filter);
  Engine::Current().Phase(FramePhase::Physics).Add(this, &PhysicsWorld::Step);
  Engine::Current().Phase(FramePhase::Update).Add(this, &PhysicsWorld::MoveObjects);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() const { return backend_->world; }

void PhysicsWorld::SetGravity(Vec3 gravity) {
  if (Bullet().getGravity() == ToBullet(gravity)) return;
  // Bullet passes the change only to bodies that are awake.
  dynamicBodies.ForEach([](Rigidbody& body) { body.Proxy().Current().activate(); });
  Bullet().setGravity(ToBullet(gravity));
}

void PhysicsWorld::AddObstacle(btCollisionObject& object, const Rigidbody* body) {
  // Comes before the object is added, because adding it may already ask the filter about pairs.
  backend_->filter.assemblies[&object] = AssemblyOf(body);
  Bullet().addCollisionObject(&object, kObstacleGroup, kBodyGroup);
}

void PhysicsWorld::AddBody(btRigidBody& object, const Rigidbody& body) {
  backend_->filter.assemblies[&object] = AssemblyOf(&body);
  Bullet().addRigidBody(&object, kBodyGroup, kBodyGroup | kObstacleGroup);
}

void PhysicsWorld::Remove(btCollisionObject& object) {
  // Contacts are read before the object is removed, since its removal discards them.
  ForEachContact(backend_->dispatcher, [&](const auto& one, const auto& other) {
    if (&one == &object) other.activate();
  });
  if (const btRigidBody* body = btRigidBody::upcast(&object)) {
    joints.ForEach([&](Joint& joint) {
      if (joint.Holds(*body)) joint.Untie();
    });
  }
  Bullet().removeCollisionObject(&object);
  backend_->filter.assemblies.erase(&object);
}

bool PhysicsWorld::Overlap(btCollisionObject& a, btCollisionObject& b) const {
  AnyContact contact;
  Bullet().contactPairTest(&a, &b, contact);
  return contact.found;
}

void PhysicsWorld::Step() {
  if (PrepareBodies()) {
    colliders.ForEach([](Collider& collider) { collider.Proxy().PrepareForStep(); });
    // With zero substeps Bullet advances by exactly the delta given, rather than gathering time on
    // a clock of its own.
    Bullet().stepSimulation(time::kFixedDelta, 0);
  }
  // Runs even when nothing was simulated, so colliders moved by the scene alone still set off
  // triggers.
  colliders.ForEach([&](Collider& collider) {
    if (collider.IsTrigger()) UpdateTrigger(collider);
  });
}

bool PhysicsWorld::PrepareBodies() {
  bool any = false;
  dynamicBodies.ForEach([&](Rigidbody& body) {
    body.Proxy().Current();
    // Current must run first: it builds the body whose pose is read here.
    body.Proxy().RememberPose();
    any = true;
  });
  if (!any) return false;
  joints.ForEach([](Joint& joint) { joint.Synchronise(); });
  // Precedes the sleep check, since a moved obstacle may wake the only body that makes a step
  // necessary.
  WakeOnMovedObstacles();
  bool anyAwake = false;
  dynamicBodies.ForEach([&](Rigidbody& body) { anyAwake = anyAwake || !body.IsSleeping(); });
  return anyAwake;
}

void PhysicsWorld::WakeOnMovedObstacles() const {
  ForEachContact(backend_->dispatcher, [](const auto& one, const auto& other) {
    const auto* obstacle = static_cast<const ColliderProxy*>(one.getUserPointer());
    if (obstacle && obstacle->HasMovedSinceStep()) other.activate();
  });
}

void PhysicsWorld::MoveObjects() {
  bool anyBehind = false;
  dynamicBodies.ForEach([&](Rigidbody& body) { anyBehind |= body.Proxy().IsObjectBehind(); });
  if (!anyBehind) return;

  // Placing an object drags those below it, so all are first read and then placed from the top.
  bodiesToMove_.clear();
  dynamicBodies.ForEach([&](Rigidbody& body) {
    body.Proxy().Current();
    bodiesToMove_.emplace_back(DepthOf(body.Object()), &body);
  });
  std::ranges::stable_sort(bodiesToMove_, {}, &std::pair<int, Rigidbody*>::first);
  const double step = time::kFixedDelta;
  // With a step of 0.02, a time of 1.05 is 0.01 past the last step and gives 0.5.
  const auto stepFraction = static_cast<float>(std::fmod(time::Now(), step) / step);
  for (const auto& [depth, body] : bodiesToMove_) body->Proxy().MoveObject(stepFraction);
}

void PhysicsWorld::UpdateTrigger(Collider& trigger) {
  const Bounds area = trigger.WorldBounds();
  std::vector<Ref<Collider>> inside;
  colliders.ForEach([&](Collider& other) {
    if (other.IsTrigger() || !area.Intersects(other.WorldBounds())) return;
    // Two colliders without a body are equal here too, so a trigger without one reports only
    // colliders that have one.
    if (other.AttachedRigidbody() == trigger.AttachedRigidbody()) return;
    if (Overlap(trigger.Proxy().CurrentObject(), other.Proxy().CurrentObject())) {
      inside.push_back(other);
    }
  });
  // Stored before listeners are called, as they may change the scene; the loop uses the local
  // list. With A and B before and B and C now, only C is reported.
  const std::vector<Ref<Collider>> before = std::exchange(trigger.Proxy().inside, inside);
  for (const Ref<Collider>& other : inside) {
    if (std::ranges::count(before, other)) continue;
    for (ITriggerListener* listener : trigger.Object().GetComponents<ITriggerListener>()) {
      // Asked again for each listener, since an earlier one may have removed the other collider or
      // switched the trigger off.
      if (other && trigger.IsActiveAndEnabled()) listener->OnTriggerEnter(*other);
    }
  }
}

}  // namespace engine
