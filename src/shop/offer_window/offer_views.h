#pragma once

#include <vector>

#include "ui/framework/views.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace zavudu {

/// The offers window: the selected shop item's widget is made under `container`.
struct UIOffersWindowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> container;
};

/// On the root of an offer's widget.
struct UIZavuduOfferMainHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UILabeledButton> closeButton;
  Ref<engine::Button> closeBackground;
  Ref<engine::Button> secondaryCloseButton;
};

/// On the root of a subscription's widget.
struct UIZavuduSubscriptionMainHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> closeBackground;
  Ref<engine::Button> closeButton;
};

/// One button of the menu's row of offers; `timer` sits in a parent shown with it.
struct UIOfferButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> button;
  Ref<engine::Text> title;
  Ref<engine::UiImage> icon;
  Ref<engine::Text> timer;
  Ref<engine::SceneObject> discountSign;
};

struct UIOfferButtonsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  std::vector<Ref<UIOfferButtonHierarchy>> buttons;
};

}  // namespace zavudu
