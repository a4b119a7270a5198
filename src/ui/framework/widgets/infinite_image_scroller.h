/*
 * Moves an image inside its parent, wrapping the offset by one pattern period so that the jump
 * does not show.
 */
#pragma once

#include "core/ownership.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {

/// Slides a wide image, whose pattern repeats `loopPeriod` times, sideways without end.
class InfiniteImageScroller {
 public:
  InfiniteImageScroller(engine::RectTransform& target, int32_t loopPeriod)
      : target_(target), container_(target.Parent()), loopPeriod_(loopPeriod) {}

  void Update(float offset) const {
    // With an image 3000 wide, a parent of 1000 and 4 periods, offsets 0 to 2000 stand, while 2100
    // wraps by 750 to 600.
    if (!(offset >= 0 && offset <= target_->Width() - container_->Width())) {
      offset = engine::Repeat(offset, target_->SizeDelta().x / static_cast<float>(loopPeriod_));
    }
    target_->SetAnchoredPosition({offset, target_->AnchoredPosition().y});
  }

 private:
  Ref<engine::RectTransform> target_;
  Ref<engine::RectTransform> container_;
  int32_t loopPeriod_;
};

}  // namespace zavudu
