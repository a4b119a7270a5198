#pragma once

#include "core/ownership.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {

/// Base of views: passive components that only point at the parts of a template.
struct UIBaseHierarchy : engine::Component {
  engine::RectTransform& Rect() const { return engine::RectTransform::OfAuthored(Object()); }
  void SetActive(bool active) const { Object().SetActive(active); }
};

/// A part that the template leaves out is the first of its kind on or under the object.
struct UILabeledButton : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override;

  Ref<engine::Button> Button;
  Ref<engine::Text> Label;
  Ref<engine::CanvasGroup> canvasGroup;
};

struct CloseButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override;

  /// By default the first button on or under the object.
  Ref<engine::Button> mainButton;
  std::vector<Ref<engine::Button>> additionalButtons;
};

struct LabelIconHierarchy : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  std::string prefix = "+";
  Ref<engine::Text> Label;
  Ref<engine::UiImage> Icon;
  Ref<engine::UiImage> Frame;
  Ref<engine::Text> SecondLabel;
};

struct OfferDiscountHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> DiscountLabel;
  Ref<engine::SceneObject> DisountObject;
  Ref<engine::Text> OldPriceLabel;
  Ref<engine::Text> TimerLabel;
};

/// A tooltip.
struct UIPopupHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override { fields.Require("label", label); }

  Ref<engine::Text> label;
};

/// The notice that locks the game until the player acts on it.
struct UIMessageWindowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> message;
  Ref<engine::Text> confirmLabel;
  Ref<engine::Button> confirm;
};

}  // namespace zavudu
