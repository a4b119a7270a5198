#pragma once

#include "ui/framework/views.h"

namespace engine {
class RawImage;
class Slider;
}  // namespace engine

namespace zavudu {

/// A card announcing a gun or a skin that the player has just obtained, with a button to the
/// armory. `shopButtonCanvasGroup` fades the button out once it is pressed.
struct UINewItemWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> description;
  Ref<engine::RawImage> image;
  Ref<engine::Button> shopButton;
  Ref<engine::CanvasGroup> shopButtonCanvasGroup;
};

/// How close the campaign has come to unlocking its next item. A `standalone` one shows itself only
/// while there is such an item; otherwise the screen that holds it decides.
struct UIItemProgressHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  bool standalone = false;
  Ref<engine::Text> title;
  Ref<engine::Slider> progress;
  Ref<engine::Text> progressLabel;
  Ref<engine::UiImage> icon;
};

/// The window that holds a new-item card, made under `container` for the item shown.
struct UINewItemWindowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> container;
  Ref<engine::Button> closeButton;
  Ref<engine::Button> backgroundButton;
};

}  // namespace zavudu
