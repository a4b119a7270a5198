#pragma once

#include <vector>

#include "engine/render/material.h"
#include "meta/items/item_stat_views.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/framework/views.h"

namespace engine {
class Graphic;
class RawImage;
class ScrollView;
struct Template;
}  // namespace engine

namespace zavudu {

/// One contract slot's card: exactly one of `content`, `lockContent` and `completeContent` shows.
struct UIContractsItemHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> animatedAnchor;
  Ref<engine::SceneObject> content;
  Ref<engine::SceneObject> lockContent;
  Ref<engine::SceneObject> completeContent;
  Ref<engine::Text> levelRequirementTitle;
  Ref<engine::Text> levelRequirement;
  Ref<UILabeledButton> takeButton;
  Ref<UILabeledButton> continueButton;
  Ref<UILabeledButton> findButton;
  Ref<engine::Text> rewardLabel;
  Ref<engine::Text> reward1Value;
  Ref<engine::Text> reward2Value;
  Ref<engine::UiImage> reward1Icon;
  Ref<engine::UiImage> reward2Icon;
  Ref<engine::Text> newContractLabel;
  Ref<engine::Text> newContractTimer;
  Ref<engine::Text> requiredLabel;
  Ref<engine::SceneObject> itemMarkerTrue;
  Ref<engine::SceneObject> itemMarkerFalse;
  Ref<engine::RawImage> weaponArt;
  Ref<engine::RawImage> skinArt;
  Ref<engine::RawImage> maskArt;
  /// "Contract N", the name the contract keeps on its levels' screens.
  Ref<engine::Text> contractTitle;
  Ref<engine::Text> stagesProgress;
  Ref<engine::UiImage> mobIcon;
  Ref<UIRarityWidgetHierarchy> rarityWidget;
  engine::Asset<engine::Material> grayScaleMaterial;
  std::vector<Ref<engine::Graphic>> grayscaleElements;
  Ref<TicketsRewardedButtonHierarchy> updateForAdsButton;
};

/// The contracts list: a vertical scroll of cards made from `itemTemplate`.
struct UIContractsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  engine::Asset<engine::Template> itemTemplate;
  Ref<engine::SceneObject> itemsContainer;
  Ref<engine::ScrollView> scrollRect;
  Ref<UILabeledButton> backButton;
};

}  // namespace zavudu
