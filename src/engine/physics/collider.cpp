/*
 * Keeps colliders registered with the PhysicsWorld while they run, and describes their shapes to
 * it. Each running collider belongs either to the FigureBound around its object or to the world's
 * loose list, and FindFigure moves it between them. A change of fields makes the proxy and the
 * figure forget what they hold and notifies a dynamic body. The Geometry methods turn local fields
 * and a scale into scaled shapes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/figure_bound.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnFieldsChanged() {
  // The proxy is made on first use, so there may be none yet.
  if (proxy_) proxy_->Forget();
  if (figure_) figure_->Forget();
  if (IsActiveAndEnabled()) NotifyBody();
}

void Collider::SetTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  OnFieldsChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  return Object().GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const { return Proxy().CurrentBounds(); }

ColliderProxy& Collider::Proxy() const {
  // Made on demand even from const callers such as WorldBounds.
  if (!proxy_) proxy_ = std::make_unique<ColliderProxy>(*this);
  return *proxy_;
}

// Drops the old membership before choosing the new one, so a collider is never in two places. It
// can be called in any state: when the collider is not active it ends up with no figure and off
// the loose list.
void Collider::FindFigure() {
  RunningList<Collider>& loose = Get<PhysicsWorld>().looseColliders;
  if (figure_) figure_->Leave(*this);
  // loose_ records whether the collider is in the list, so it is removed only if it was added.
  if (std::exchange(loose_, false)) loose.Remove(*this);
  figure_ = IsActiveAndEnabled() ? FigureBound::Around(Object()) : nullptr;
  if (figure_) {
    figure_->Join(*this);
  } else if (IsActiveAndEnabled()) {
    loose.Add(*this);
    loose_ = true;
  }
}

void Collider::OnEnable() {
  runningOrder_ = Get<PhysicsWorld>().NextRunningOrder();
  Get<PhysicsWorld>().colliders.Add(*this);
  FindFigure();
  NotifyBody();
}

void Collider::OnDisable() {
  Get<PhysicsWorld>().colliders.Remove(*this);
  FindFigure();
  if (proxy_) proxy_->Forget();
  NotifyBody();
}

void Collider::OnAncestryChanged() {
  // A new parent may bring another figure. An inactive collider waits for OnEnable, which looks
  // for it anyway.
  if (IsActiveAndEnabled()) FindFigure();
}

void Collider::NotifyBody() const {
  const Rigidbody* body = AttachedRigidbody();
  if (body && body->IsDynamic()) body->Proxy().NoteChange();
}

void BoxCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  fields.Add("center", center_);
  fields.Add("size", size_);
}

void BoxCollider::SetShape(Vec3 center, Vec3 size) {
  center_ = center;
  size_ = size;
  OnFieldsChanged();
}

ColliderGeometry BoxCollider::Geometry(Vec3 scale) const {
  // The extents are half sizes and stay positive under a mirroring scale, while the centre keeps
  // its sign: size 2, centre 1 and scale -3 give extent 3 and centre -3.
  return {ColliderGeometry::Kind::Box, glm::abs(size_ * scale) / 2.0f, center_ * scale};
}

void SphereCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  fields.Add("center", center_);
  fields.Add("radius", radius_);
}

void SphereCollider::SetShape(Vec3 center, float radius) {
  center_ = center;
  radius_ = radius;
  OnFieldsChanged();
}

ColliderGeometry SphereCollider::Geometry(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius_);
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2, -4)
  // becomes 2.
  const float radius = std::max({radii.x, radii.y, radii.z});
  return {ColliderGeometry::Kind::Sphere, Vec3(radius), center_ * scale};
}

void CapsuleCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  fields.Add("center", center_);
  fields.Add("radius", radius_);
  fields.Add("height", height_);
  fields.Add("axis", axis_);
}

ColliderGeometry CapsuleCollider::Geometry(Vec3 scale) const {
  const int along = static_cast<int>(axis_) % 3;
  const Vec3 size = glm::abs(scale);
  // The two axes across the capsule decide its radius, the one along it only its height. Along y,
  // with radius 0.5, height 2 and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and the half height 2
  // * 3 / 2 = 3. The half height is never less than the radius.
  const float radius = radius_ * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
  Vec3 direction;
  direction[along] = 1;
  return {ColliderGeometry::Kind::Capsule,
          {radius, std::max(radius, height_ * size[along] / 2), radius},
          center_ * scale,
          FromToRotation(kUp, direction)};
}

void MeshCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  fields.Add("mesh", mesh_);
}

void MeshCollider::OnFieldsChanged() {
  Collider::OnFieldsChanged();
  const auto* renderer = Object().GetComponent<MeshRenderer>();
  // The renderer's mesh is copied into the field only while that is empty, so a mesh once set or
  // taken over stays.
  if (!mesh_ && renderer) mesh_ = renderer->GetMesh();
  if (!mesh_ || mesh_->indices.empty()) {
    throw DataError("a mesh collider needs a \"mesh\", or a MeshRenderer on its object");
  }
}

ColliderGeometry MeshCollider::Geometry(Vec3 scale) const {
  if (!mesh_) return {};
  // For a mesh the extents carry the scale itself, with its signs, and not half sizes as for a
  // box.
  return {.kind = ColliderGeometry::Kind::Mesh, .extents = scale, .mesh = mesh_};
}

}  // namespace engine
