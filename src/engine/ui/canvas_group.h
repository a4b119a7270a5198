#pragma once

#include "engine/math/scalar.h"
#include "engine/ui/widget.h"

namespace engine {

/// Fades, locks or lets touches through its object and all under it. Groups inside groups multiply.
class CanvasGroup final : public Widget {
 public:
  void Fields(FieldList& fields) override {
    fields.Add("alpha", alpha_);
    fields.Add("interactable", interactable_);
    fields.Add("blocksRaycasts", blocksRaycasts_);
  }

  /// From 0 to 1. What is faded out still takes touches.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  /// With false the controls still catch touches, but do not answer.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// With false touches go through to what is behind.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  void Restyle(PaintState& state) const override { state.tint.a *= alpha_; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
