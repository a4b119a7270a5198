#pragma once

#include "core/ownership.h"
#include "engine/math/curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {

/// The broadcast panel of the system canvas: the template of the drifting warnings, and the one
/// event line with its backing.
struct UIBroadcastHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// Cloned for each warning, beside itself.
  Ref<engine::Text> MessageTemplate;
  Ref<engine::Text> EventText;
  /// Stretched to the event text, less `BroadcastMessageAnimator::BACKGROUND_GAP`.
  Ref<engine::RectTransform> Background;
  Ref<engine::RectTransform> EventRect;
  Ref<engine::CanvasGroup> EventGroup;
  /// The growth of an event text over its run, and the drift of an info line; 0 to 1 both ways.
  engine::Curve EventTextCurve = engine::Curve({{0, 0, 0, 2.2f}, {1, 1, 0.2f, 0}});
  engine::Curve EventFloatCurve = engine::Curve({{0, 0, 0, 2}, {1, 1, 0, 0}});
};

}  // namespace zavudu
