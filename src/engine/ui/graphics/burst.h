#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Plays once each time its object is shown: the picture springs up from small, fades out, and the
/// object hides itself when `duration` seconds of real time have passed.
class Burst final : public Widget {
 public:
  void Fields(FieldList& fields) override;
  void Restyle(PaintState& state) const override;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;
  /// From 0 when shown to 1 at the end.
  float Progress() const;

  float duration_ = 0.6f;
  /// The share of its size that the picture starts at.
  float from_ = 0.4f;
  /// Degrees that it turns over the burst, anticlockwise.
  float spin_ = 45;
  float age_ = 0;
};

}  // namespace engine
