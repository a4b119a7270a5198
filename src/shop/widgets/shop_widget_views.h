#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/framework/views.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace zavudu {

/// The root of one shop item's widget.
struct ShopWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The shop window slot that it stands for.
  int32_t index = 0;
  Ref<engine::CanvasGroup> canvasGroup;
  /// The "new" badge.
  Ref<engine::SceneObject> notification;
  Ref<engine::UiImage> image;
};

/// One text of the item, chosen by label type and index.
struct ShopConstructorLabel final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override;

  /// A `ShopItemLabelTypesEnum`.
  int32_t type = 0;
  Ref<engine::Text> label;
  int32_t index = 0;
};

/// A graphic tinted by a timer: `activeColor` while buying is open, `inactiveColor` while the
/// timer runs. With `useDefaultAsActive` the graphic's own colour at the first use is the active
/// one. With an `inactiveMaterial`, as the grey one of an unavailable button, the graphic is drawn
/// with it while the timer runs and with its own material, as at the first use, once it ends. The
/// graphic is tinted only when the state changes, so that a colour that another part gives it in
/// between (the red of a price that the player cannot pay) stays.
struct ColorableGraphics {
  void Fields(engine::FieldList& fields);
  void SetActive(bool value);

  Ref<engine::Graphic> graphic;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White();
  bool useDefaultAsActive = false;
  engine::Asset<engine::Material> inactiveMaterial;
  bool isActiveCached = false;
  engine::Asset<engine::Material> activeMaterial;
  bool shownActive = false;
};

/// The timer of one purchase option.
struct ShopConstructorTimerHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  int32_t index = 0;
  Ref<engine::Text> timer;
  /// Shown while the timer runs.
  std::vector<Ref<engine::SceneObject>> activeObjects;
  /// Shown while it does not.
  std::vector<Ref<engine::SceneObject>> inactiveObjects;
  /// Interactable only while it does not run.
  std::vector<Ref<engine::CanvasGroup>> interactables;
  std::vector<ColorableGraphics> colorableGraphics;
};

/// The button of one purchase option.
struct UniversalPurchaseButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UILabeledButton> commonButton;
  /// The amount beside its currency's icon.
  Ref<LabelIconHierarchy> price;
  /// The amount with its currency's icon inline.
  Ref<engine::Text> priceLabel;
  Ref<engine::Button> purchaseButton;
  /// The button of an option bought with an ad or a ticket.
  Ref<TicketsRewardedButtonHierarchy> adsButton;
  int32_t index = 0;
  /// Set by the button's controller: the answer to a tap on the card beside the button.
  Action cardTapped;
};

/// The slots that show what one purchase option grants.
struct ShopConstructorBonus final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  int32_t index = 0;
  std::vector<Ref<LabelIconHierarchy>> items;
};

/// Beside a slot's `LabelIconHierarchy`: the picture of an item that has a 3D model, a still shot
/// of it, and a small icon of the item's type that stands in for the slot's own icon while the
/// picture shows. Both are hidden for anything else.
struct UIBonusSlotPictureHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::RawImage> picture;
  /// None: the slot's own icon keeps the type's icon.
  Ref<engine::UiImage> icon;
};

}  // namespace zavudu
