#pragma once

#include "core/ownership.h"

namespace zavudu {

class UIDragPanel;
struct InventoryItemSnapshotArgs;

/// Turns a live preview while a finger drags across the panel; once let go, the preview turns on
/// by itself from where the drag left it.
class UIInventorySnapshotRotationPanelController {
 public:
  explicit UIInventorySnapshotRotationPanelController(UIDragPanel& hierarchy)
      : hierarchy_(hierarchy) {}

  /// Each frame of a live preview.
  void OnUpdate(InventoryItemSnapshotArgs& args);

 private:
  Ref<UIDragPanel> hierarchy_;
  bool previouslyDragging_ = false;
  /// Degrees.
  float initialAngle_ = 0;
};

}  // namespace zavudu
