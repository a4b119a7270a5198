#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Shows what is under its object only inside the shape of the object's graphic, or without a
/// graphic inside its rectangle. Touches always go by the rectangle.
class Mask final : public Widget {
 public:
  void Fields(FieldList& fields) override { fields.Add("showGraphic", showGraphic_); }

  /// Whether the graphic is also drawn.
  bool ShowGraphic() const { return showGraphic_; }
  bool ClipsChildren() const override { return true; }

 private:
  bool showGraphic_ = true;
};

}  // namespace engine
