#pragma once

#include <vector>

#include "engine/effects/particle_settings.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through the places where its object has lately been. The points are kept whether or not
/// anything is drawn, and are dropped when it is disabled.
class TrailRenderer final : public Renderer {
 public:
  void Fields(FieldList& fields) override;

  /// Falls to 0 once the object has stood still for the trail's time.
  int PositionCount() const { return static_cast<int>(points_.size()); }
  void Clear();

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue) override;

 private:
  struct Point {
    Vec3 position;
    double bornAt = 0;
  };

  void OnDisable() override;
  void OnLateUpdate() override;
  /// The points with, on each stretch that passes the eye, its nearest point to the eye added, so
  /// that the ribbon narrows where it comes closest.
  std::vector<Point> PassingBy(Vec3 eye) const;

  /// How long a point lasts, in scaled seconds.
  float time_ = 0.25f;
  float minDistance_ = 0.1f;
  /// In metres; both run from the head at 0 to the tail at 1.
  Curve width_ = Curve::Linear(0, 0.1f, 1, 0);
  Gradient color_;
  bool additive_ = false;

  /// Oldest first.
  std::vector<Point> points_;
  std::optional<Vec3> lastPosition_;
  DrawList list_;
};

}  // namespace engine
