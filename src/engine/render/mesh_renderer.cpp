/*
 * Turns meshes into draws for a render queue, one for each part. Collect supplies the placement,
 * bounds and, for skinned meshes, the bone matrices; CollectParts adds what the two kinds of
 * renderer share and picks the full or coarse mesh. OnFieldsChanged keeps materials and bones in
 * step with the mesh, and has to run after the fields or the mesh change, because collecting
 * indexes both without checks.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A mesh that spans less than this share of the view's height is drawn in its coarse version.
constexpr float kCoarseBelow = 0.1f;

/// How much of the camera's view, from bottom to top, a ball round `box` would fill.
float ShareOfView(const Camera& camera, const Bounds& box) {
  // The box's diagonal is the ball's diameter, so the result does not depend on which way the box
  // is turned.
  const float size = glm::length(box.Size());
  // The orthographic size is half the view's height: a ball of 2 at size 5 fills 2 / 10 = 0.2.
  if (camera.Orthographic()) return size / (2 * camera.OrthographicSize());
  const float distance = glm::distance(camera.Object().Position(), box.Center());
  // Closer than one diameter counts as filling the view. This also keeps a distance of zero out of
  // the division.
  if (distance <= size) return 1;
  // The divisor is the view's height at that distance. At 60 degrees and 50 metres it is about
  // 57.7, so a ball of 5 fills about 0.087 and falls below kCoarseBelow.
  return size / (2 * distance * std::tan(camera.FieldOfView() * kDegToRad / 2));
}

}  // namespace

void MeshRenderer::Fields(FieldList& fields) {
  Renderer::Fields(fields);
  fields.Add("mesh", mesh_);
  fields.Add("materials", materials_);
}

void MeshRenderer::OnFieldsChanged() {
  if (!mesh_) return;
  // Only slots past the given ones are filled: with three parts and one material, slots 1 and 2
  // are added. Afterwards there is a material for each part, as CollectParts needs. Materials
  // beyond the last part are left in place.
  for (size_t slot = materials_.size(); slot < mesh_->parts.size(); ++slot) {
    const std::shared_ptr<Material>& own = mesh_->parts[slot].material;
    // The mesh's material is shared, not copied, so a change to it shows on the other renderers
    // that took it from the same mesh.
    materials_.push_back(own ? own : std::make_shared<Material>());
  }
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
  // This has to happen while mesh_ is still the old mesh, since a slot counts as untouched only if
  // it holds the very pointer that the old part has. With no old or no new mesh, the slots stay as
  // they are.
  const size_t slots = mesh && mesh_ ? std::min(mesh->parts.size(), mesh_->parts.size()) : 0;
  for (size_t slot = 0; slot < slots; ++slot) {
    const std::shared_ptr<Material>& next = mesh->parts[slot].material;
    if (next && materials_[slot] == mesh_->parts[slot].material) materials_[slot] = next;
  }
  mesh_ = std::move(mesh);
  // The call is virtual: on a skinned renderer it also binds the bones again if their number no
  // longer matches.
  OnFieldsChanged();
}

void MeshRenderer::SetVertexColors(std::vector<Color32> colors) {
  if (!mesh_ || colors.size() != mesh_->positions.size()) {
    throw std::invalid_argument("a mesh needs one colour for each vertex");
  }
  // The mesh may be shared with other renderers, so the colours go into a copy. Having its own
  // mesh also keeps this renderer from sharing an instance run with users of the original.
  auto copy = std::make_shared<Mesh>(*mesh_);
  copy->colors = std::move(colors);
  mesh_ = std::move(copy);
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh_ ? mesh_->bounds : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Collect(RenderQueue& queue) {
  if (mesh_) CollectParts(queue, {.world = Object().WorldMatrix(), .bounds = WorldBounds()});
}

void MeshRenderer::CollectParts(RenderQueue& queue, MeshDraw draw) const {
  draw.source = this;
  draw.mesh = mesh_.get();
  // A queue without a camera gets the full mesh. Parts and materials are still counted by the full
  // mesh below, so a coarse version must have the same parts in the same order.
  if (mesh_->coarse && queue.camera && ShareOfView(*queue.camera, draw.bounds) < kCoarseBelow) {
    draw.mesh = mesh_->coarse.get();
  }
  draw.layer = Object().Layer();
  draw.sortingOrder = SortingOrder();
  draw.castShadows = CastShadows();
  draw.receiveShadows = ReceiveShadows();
  for (; draw.part < mesh_->parts.size(); ++draw.part) {
    // The queue gets a pointer into the material, which must therefore outlive the draw.
    draw.surface = &materials_[draw.part]->GetSurface();
    queue.Add(draw);
  }
}

void SkinnedMeshRenderer::Fields(FieldList& fields) {
  MeshRenderer::Fields(fields);
  fields.Add("skeleton", skeleton_);
  fields.Add("bones", bones_);
}

void SkinnedMeshRenderer::OnFieldsChanged() {
  MeshRenderer::OnFieldsChanged();
  // Bones that already match in number are kept, so authored ones are not looked up again.
  if (!GetMesh() || bones_.size() == GetMesh()->bones.size()) return;
  // Without a skeleton the search starts at the parent, and at this object if there is no parent.
  SceneObject* skeleton = skeleton_ ? skeleton_.Get() : Object().Parent();
  BindTo(skeleton ? *skeleton : Object());
}

void SkinnedMeshRenderer::BindTo(SceneObject& skeleton) {
  skeleton_ = skeleton;
  bones_.resize(GetMesh() ? GetMesh()->bones.size() : 0);
  for (size_t i = 0; i < bones_.size(); ++i) {
    // A bone that is not found leaves its entry alone; one newly added by the resize stays empty
    // and is handled by BoneMatrix.
    if (SceneObject* bone = skeleton.Find(GetMesh()->bones[i].name)) bones_[i] = bone;
  }
}

// The inverse bind matrix takes a vertex from the mesh's rest pose into the bone's space, and the
// bone's world matrix takes it from there to where the bone is now.
Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
  const SceneObject* object = bones_[bone].Get();
  return object ? object->WorldMatrix() * GetMesh()->bones[bone].inverseBind
                : Object().WorldMatrix();
}

// Joins the boxes of the bones where they are now, because a pose can reach far outside the mesh's
// resting bounds. Bones without a box are skipped, and if none has one the resting bounds are
// used.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  std::optional<Bounds> all;
  for (size_t i = 0; GetMesh() && i < bones_.size(); ++i) {
    const std::optional<Bounds>& moved = GetMesh()->bones[i].bounds;
    if (!moved) continue;
    const Bounds box = moved->Transformed(BoneMatrix(i));
    all ? all->Encapsulate(box) : void(all = box);
  }
  return all ? *all : MeshRenderer::WorldBounds();
}

void SkinnedMeshRenderer::Collect(RenderQueue& queue) {
  if (!GetMesh()) return;
  pose_.resize(bones_.size());
  // The matrices are worked out anew at each call, so the draw follows bones that have moved since
  // the last one.
  for (size_t i = 0; i < pose_.size(); ++i) pose_[i] = BoneMatrix(i);
  CollectParts(queue, {.world = Object().WorldMatrix(), .bones = pose_, .bounds = WorldBounds()});
}

}  // namespace engine
