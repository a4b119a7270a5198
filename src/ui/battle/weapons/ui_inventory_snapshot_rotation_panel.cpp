/*
 * Maps the horizontal drag to the preview's target angle, and marks the rotation as manual for as
 * long as the drag lasts.
 */
#include "ui/battle/weapons/ui_inventory_snapshot_rotation_panel.h"

#include "meta/items/inventory_snapshot_manager.h"
#include "ui/framework/widgets/ui_drag_panel.h"

namespace zavudu {

void UIInventorySnapshotRotationPanelController::OnUpdate(InventoryItemSnapshotArgs& args) {
  const bool dragging = hierarchy_->IsDragging();
  args.manualRotation = dragging;
  if (dragging) {
    const float dx = hierarchy_->Delta().x;
    // `initialAngle_` stays fixed during a drag and follows the preview otherwise. From 90, a
    // delta of 30 gives 60 and direction -1; a delta of -30 gives 120 and direction 1.
    args.targetAngle = initialAngle_ - dx;
    args.direction = -dx > 0 ? 1 : -1;
  } else {
    initialAngle_ = args.targetAngle;
  }
  previouslyDragging_ = dragging;
}

}  // namespace zavudu
