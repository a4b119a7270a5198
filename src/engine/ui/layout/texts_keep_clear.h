#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// Marks a part of the screen's interface, such as a panel of the header, that the world texts
/// which keep apart leave clear wherever the screen has room for them elsewhere.
class TextsKeepClear final : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// What the texts leave clear, in pixels from the bottom left of the screen: the part's rectangle
  /// grown on every side by its "margin", in the part's own units (0, the default, for none), so
  /// that a passing text does not hug the panel it gives way to.
  Rect ClearRect() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float margin_ = 0;
};

}  // namespace engine
