/*
 * Keeps its clips in the same order as the base's, so that an index from a blend point finds the
 * replacement directly.
 */
#include "engine/animator/animator_controller.h"

namespace engine {

OverrideController::OverrideController(Asset<AnimatorController> base) : base_(std::move(base)) {
  if (base_) clips_ = base_->clips;
}

Asset<ControllerClip> OverrideController::Clip(std::string_view baseName) const {
  const std::optional<size_t> index = IndexOf(baseName);
  return index ? clips_[*index] : nullptr;
}

void OverrideController::SetClip(std::string_view baseName, Asset<ControllerClip> clip) {
  const std::optional<size_t> index = IndexOf(baseName);
  if (index) clips_[*index] = clip ? std::move(clip) : base_->clips[*index];
}

std::optional<size_t> OverrideController::IndexOf(std::string_view baseName) const {
  for (size_t i = 0; i < clips_.size(); ++i) {
    // Names are matched against the base's list, so a replaced clip is still found by its old
    // name.
    if (base_->clips[i]->name == baseName) return i;
  }
  return std::nullopt;
}

}  // namespace engine
