#pragma once

#include <vector>

#include "engine/models/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh, with the mesh's own materials in the slots that are given none. Opaque meshes that
/// stand still are merged into a few large ones by themselves. A mesh that looks small to a camera
/// is drawn in its coarse version, if it has one.
class MeshRenderer : public Renderer {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  /// May be null.
  const Asset<Mesh>& GetMesh() const { return mesh_; }
  /// Slots that still have the old mesh's own materials take the new one's.
  void SetMesh(Asset<Mesh> mesh);
  /// Gives this renderer a copy of its mesh with these colours, one for each vertex.
  void SetVertexColors(std::vector<Color32> colors);

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue) override;

 protected:
  /// Adds every part of the mesh, placed as `draw` says.
  void CollectParts(RenderQueue& queue, MeshDraw draw) const;

 private:
  Asset<Mesh> mesh_;
};

/// Draws a mesh bent by bones, which are the objects that have the names of the mesh's bones. They
/// are looked for under "skeleton", which by default is the parent.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  /// Follows the bones under `skeleton` from now on, as a costume follows its wearer. A bone that
  /// is missing there stays the one that it was.
  void BindTo(SceneObject& skeleton);
  /// In the order of the mesh's. What hangs on a bone that is gone stays at rest.
  const std::vector<Ref<SceneObject>>& Bones() const { return bones_; }

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue) override;

 private:
  Mat4 BoneMatrix(size_t bone) const;

  Ref<SceneObject> skeleton_;
  std::vector<Ref<SceneObject>> bones_;
  std::vector<Mat4> pose_;
};

}  // namespace engine
