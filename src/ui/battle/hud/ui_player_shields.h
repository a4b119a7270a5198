#pragma once

#include <vector>

#include "core/context/disposable_list.h"
#include "engine/math/color.h"
#include "ui/framework/views.h"

namespace zavudu {

/// The shield badge: two bases, four overlays and wings that grow with the shield's tier.
struct UIPlayerShieldsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> base1;
  Ref<engine::UiImage> base2;
  Ref<engine::UiImage> fg1;
  Ref<engine::UiImage> fg2;
  Ref<engine::UiImage> fg3;
  Ref<engine::UiImage> fg4;
  Ref<engine::UiImage> wings;
  Ref<engine::Text> shieldsValue;
  /// One colour per step within a tier; the last one serves the steps beyond the list.
  std::vector<engine::Color> colors;
};

/// Shows a whole shield value on the badge. Owned by the health widget.
class UIPlayerShieldsController final : public DisposableList {
 public:
  explicit UIPlayerShieldsController(UIPlayerShieldsHierarchy& hierarchy);

  /// Shows the badge with `value`, its tier's overlays and its step's colour.
  void SetValueWithState(int32_t value);
  /// Only the number.
  void SetOnlyValue(int32_t value);

 private:
  Ref<UIPlayerShieldsHierarchy> hierarchy_;
};

}  // namespace zavudu
