#include "engine/physics/figure_bound.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/ray_sphere.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How much farther from its parent than when measured a transform may go, as a share of that
/// distance and in metres of its parent, before the sphere is measured again: enough for a pose to
/// settle without measuring each frame, and little enough to keep the sphere tight.
constexpr float kSlack = 0.02f;
constexpr float kMargin = 0.01f;

float MaxAbs(Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  return std::max({size.x, size.y, size.z});
}

/// No linear map of `object`'s chain stretches a length more than this: each level turns, which
/// keeps lengths, and scales, which stretches them by its largest factor at most.
float LargestStretch(const SceneObject& object) {
  float stretch = 1;
  for (const SceneObject* at = &object; at; at = at->Parent()) stretch *= MaxAbs(at->LocalScale());
  return stretch;
}

}  // namespace

FigureBound::FigureBound() = default;

FigureBound::~FigureBound() { Unwatch(); }

bool FigureBound::SurelyMisses(const Ray& ray, float maxDistance) {
  if (!center_) Forget();
  const uint32_t placement = measured_ ? center_->PlacementVersion() : 0;
  const bool same = measured_ && placement == last_.placement && maxDistance == last_.maxDistance &&
                    ray.origin == last_.ray.origin && ray.direction == last_.ray.direction;
  if (same) return last_.misses;
  if (!measured_ || LargestStretch(*center_) != stretch_) Measure();
  last_ = {ray, maxDistance, center_->PlacementVersion(),
           PassesBy(ray, maxDistance, center_->Position(), radius_)};
  return last_.misses;
}

FigureBound* FigureBound::Around(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    auto* figure = at->GetComponent<FigureBound>();
    if (figure && figure->IsActiveAndEnabled()) return figure;
  }
  return nullptr;
}

void FigureBound::Join(Collider& collider) {
  members_.push_back(&collider);
  Forget();
}

void FigureBound::Leave(Collider& collider) {
  std::erase(members_, &collider);
  Forget();
}

void FigureBound::Forget() { measured_ = false; }

void FigureBound::OnEnable() {
  Get<PhysicsWorld>().figures.Add(*this);
  for (Collider* collider : Object().GetComponentsInChildren<Collider>(Inactive::Include)) {
    if (collider->IsActiveAndEnabled()) collider->FindFigure();
  }
}

void FigureBound::OnDisable() {
  Get<PhysicsWorld>().figures.Remove(*this);
  for (Collider* collider : std::vector(members_)) collider->FindFigure();
  Unwatch();
}

void FigureBound::Measure() {
  Unwatch();
  center_ = CommonAncestor();
  stretch_ = LargestStretch(*center_);
  radius_ = 0;
  for (Collider* collider : members_) radius_ = std::max(radius_, ReachOf(*collider));
  measured_ = true;
}

SceneObject& FigureBound::CommonAncestor() const {
  if (members_.empty()) return Object();
  SceneObject* common = &members_[0]->Object();
  for (const Collider* collider : members_) {
    while (common && common != &Object() && !collider->Object().IsInside(*common))
      common = common->Parent();
  }
  return common ? *common : Object();
}

float FigureBound::ReachOf(Collider& collider) {
  chain_.clear();
  for (SceneObject* at = &collider.Object(); at != center_.Get(); at = at->Parent()) {
    if (!at) return kInfinity;
    chain_.push_back(at);
  }
  // Down from the centre, each link adds its greatest length in the world.
  float reach = collider.Proxy().CurrentReach();
  float stretch = stretch_;
  for (auto link = chain_.rbegin(); link != chain_.rend(); ++link) {
    SceneObject& object = **link;
    const float distance = glm::length(object.LocalPosition()) * (1 + kSlack) + kMargin;
    reach += stretch * distance;
    stretch *= MaxAbs(object.LocalScale());
    if (object.Watcher() == this) continue;
    object.Watch(this, distance);
    watched_.emplace_back(object);
  }
  return reach;
}

void FigureBound::Unwatch() {
  for (const Ref<SceneObject>& object : watched_) {
    if (object && object->Watcher() == this) object->Watch(nullptr, 0);
  }
  watched_.clear();
}

}  // namespace engine
