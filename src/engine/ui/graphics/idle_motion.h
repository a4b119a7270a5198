#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Keeps the picture of its object turning or breathing, in real time. The object stays as it is.
class IdleMotion final : public Widget {
 public:
  void Fields(FieldList& fields) override;
  void Restyle(PaintState& state) const override;

 private:
  /// Degrees a second, anticlockwise.
  float spin_ = 0;
  /// The share by which it grows and shrinks, once in each period of seconds.
  float pulse_ = 0;
  float period_ = 1.2f;
};

}  // namespace engine
