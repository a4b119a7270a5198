#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The walker that a mesh is baked for, and how finely. Metres and degrees.
struct NavMeshSettings {
  float agentRadius = 0.35f;
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.2f;
  /// The box that is baked, about the surface's object; without a size, all the geometry.
  Vec3 center;
  std::optional<Vec3> size;
};

/// Marks the colliders on its object and below as what agents walk on and around, triggers and
/// those with a rigid body excepted. While it runs, its mesh is the one that agents and queries
/// use. The cooker fills "baked"; without that it bakes when it is first enabled.
class NavMeshSurface final : public Component {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  const NavMeshSettings& Settings() const { return settings_; }
  const Asset<NavMesh>& Baked() const { return baked_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  NavMeshSettings settings_;
  Asset<NavMesh> baked_;
};

enum class NavMeshUse { Obstacle, Ignore, Walkable };
constexpr const char* EnumNames(NavMeshUse) { return "Obstacle Ignore Walkable"; }

/// Says how the colliders on its object and below are baked, those with a rigid body too.
class NavMeshModifier final : public Component {
 public:
  void Fields(FieldList& fields) override { fields.Add("use", use_); }
  NavMeshUse Use() const { return use_; }

 private:
  NavMeshUse use_ = NavMeshUse::Obstacle;
};

}  // namespace engine
