#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/figure_bound.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine::physics {
namespace {

template <class Visit>
void ForEachCollider(uint32_t layers, Visit visit) {
  Get<PhysicsWorld>().colliders.ForEach([&](Collider& collider) {
    if (collider.Object().LayerBit() & layers) visit(collider);
  });
}

/// A ray cast at each collider on the given layers, passing by each whole figure that it misses
/// before looking at that figure's colliders.
template <class Visit>
void ForEachColliderNear(const Ray& ray, const float& maxDistance, uint32_t layers, Visit visit) {
  Get<PhysicsWorld>().colliders.ForEach([&](Collider& collider) {
    FigureBound* figure = collider.Figure();
    if (figure && figure->SurelyMisses(ray, maxDistance)) return;
    if (collider.Object().LayerBit() & layers) visit(collider);
  });
}

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> hit = collider.Proxy().Cast(ray, maxDistance);
  if (hit) {
    hit->collider = collider;
    hit->rigidbody = collider.AttachedRigidbody();
  }
  return hit;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
  std::optional<RaycastHit> nearest;
  float reach = maxDistance;
  ForEachColliderNear(ray, reach, layers, [&](Collider& collider) {
    if (auto hit = Cast(collider, ray, reach)) {
      nearest = std::move(hit);
      reach = nearest->distance;
    }
  });
  return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layers) {
  // A ray seldom passes through more than a few colliders; this spares the vector's regrowth.
  constexpr size_t kUsualHits = 8;
  std::vector<RaycastHit> hits;
  hits.reserve(kUsualHits);
  const auto visit = [&](Collider& collider) {
    if (!(collider.Object().LayerBit() & layers)) return;
    if (auto hit = Cast(collider, ray, maxDistance)) hits.push_back(std::move(*hit));
  };
  // A figure's colliders are looked at only when the ray comes near it.
  PhysicsWorld& world = Get<PhysicsWorld>();
  world.looseColliders.ForEach(visit);
  world.figures.ForEach([&](FigureBound& figure) {
    if (figure.SurelyMisses(ray, maxDistance)) return;
    for (Collider* collider : figure.Members()) Guarded([&] { visit(*collider); });
  });
  // Equal distances keep the order of the list of colliders. The sort borrows a buffer even for a
  // single hit.
  if (hits.size() > 1) {
    std::ranges::stable_sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      return a.collider.Get()->RunningOrder() < b.collider.Get()->RunningOrder();
    });
  }
  return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layers) {
  btSphereShape shape(radius);
  btCollisionObject sphere;
  sphere.setCollisionShape(&shape);
  sphere.setWorldTransform(ToBullet(center, Quat()));

  std::vector<Ref<Collider>> touched;
  ForEachCollider(layers, [&](Collider& collider) {
    const Bounds box = collider.WorldBounds();
    if (glm::distance(box.ClosestPoint(center), center) > radius) return;
    const bool swallowed =
        glm::distance(box.Center(), center) + glm::length(box.Extents()) <= radius;
    if (swallowed || Get<PhysicsWorld>().Overlap(sphere, collider.Proxy().CurrentObject())) {
      touched.push_back(collider);
    }
  });
  return touched;
}

Vec3 Gravity() { return FromBullet(Get<PhysicsWorld>().Bullet().getGravity()); }

void SetGravity(Vec3 gravity) { Get<PhysicsWorld>().SetGravity(gravity); }

}  // namespace engine::physics
