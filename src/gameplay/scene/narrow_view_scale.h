#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// Shrinks its object in a window narrower than `referenceAspect` (width over height), with the
/// window's width, down to `smallest`; in a wider one it keeps its own size. First-person hands
/// hung on the camera then take about the share of a phone's narrow view that they take of a wide
/// one, where the view keeps its height and loses its sides.
class NarrowViewScale final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  /// The scale in a window of width over height `aspect`.
  float ScaleFor(float aspect) const;

  float referenceAspect = 1;
  float smallest = 0.6f;

 private:
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace zavudu
