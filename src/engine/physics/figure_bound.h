#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Collider;

/// A sphere round the running colliders below its object that have no nearer figure, such as the
/// hit boxes on a character's bones, so that a query passes the whole figure by with one test and
/// places none of them. An animator puts one on its object.
///
/// The sphere's centre is the deepest object above all those colliders, a character's hips. It is
/// measured when first asked and holds while every transform between the centre and the colliders
/// keeps its scale and stays about as near its parent as it was then; turning is free, so a pose
/// costs nothing. Otherwise, and when a collider comes or goes, it is measured again when next
/// asked.
class FigureBound final : public Component, private TransformWatcher {
 public:
  FigureBound();
  ~FigureBound() override;

  /// True when the stretch of `ray` up to `maxDistance` certainly touches none of the colliders.
  bool SurelyMisses(const Ray& ray, float maxDistance);
  /// Metres round the centre, as last measured; infinite when the figure cannot be bounded.
  float Radius() const { return radius_; }

  /// The running colliders that it holds.
  const std::vector<Collider*>& Members() const { return members_; }

  /// For colliders: the nearest running figure at or above `object`, or null.
  static FigureBound* Around(const SceneObject& object);
  void Join(Collider& collider);
  void Leave(Collider& collider);
  /// Measures again when next asked, as after a collider's solid changed.
  void Forget();

 private:
  struct LastQuery {
    Ray ray;
    float maxDistance = -1;
    uint32_t placement = 0;
    bool misses = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnOutgrown() override { Forget(); }
  void Measure();
  /// The deepest object at or above every member; this object when there are none.
  SceneObject& CommonAncestor() const;
  /// From the centre to the farthest point of `collider` that a ray may hit, in metres; watches
  /// the chain between them.
  float ReachOf(Collider& collider);
  void Unwatch();

  /// Running colliders whose nearest figure this is; each leaves when it stops.
  std::vector<Collider*> members_;
  std::vector<Ref<SceneObject>> watched_;
  std::vector<SceneObject*> chain_;
  Ref<SceneObject> center_;
  float radius_ = 0;
  /// `LargestStretch` of the centre's chain when measured.
  float stretch_ = 1;
  bool measured_ = false;
  LastQuery last_;
};

}  // namespace engine
