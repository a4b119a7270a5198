#pragma once

#include "core/context/context.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

/// Anything that has a surface to be hit. The implementation is `Tracked`.
class ISurfaceObject {
 public:
  virtual ~ISurfaceObject() = default;

  /// A row of "surface_type"; 0 for the default.
  virtual int32_t Surface() const = 0;
  virtual bool Boss() const = 0;
  /// These give null when there is none.
  virtual engine::SceneObject* GetAnchor(std::string_view name) const = 0;
  virtual engine::SceneObject* GetTransform() const = 0;
};

/// Gives the colliders on its object and below a surface. Beside a trigger, it also plays a hit at
/// its own height for whatever falls in.
class SurfaceObject : public engine::Component,
                      public ISurfaceObject,
                      public engine::ITriggerListener {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("surface", surface); }

  int32_t Surface() const override { return static_cast<int32_t>(surface); }
  bool Boss() const override { return false; }
  engine::SceneObject* GetAnchor(std::string_view) const override { return &Object(); }
  engine::SceneObject* GetTransform() const override { return &Object(); }
  void OnTriggerEnter(engine::Collider& other) override;

  SurfaceTypeEnum surface = SurfaceTypeEnum::None;
  /// Where its hits are raised; the root when empty.
  Ref<Context> context;
};

class WaterObject final : public SurfaceObject {
 public:
  WaterObject() { surface = SurfaceTypeEnum::Water; }
  void OnFieldsChanged() override { surface = SurfaceTypeEnum::Water; }
};

/// Says what kind of projectile the collider on its object is.
class ProjectileObject final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("projectile", projectile); }

  ProjectileTypeEnum projectile = ProjectileTypeEnum::None;
};

}  // namespace zavudu
