/*
 * Shows one item and turns its state into one button. Init stores the item, and UpdateButtonState
 * computes state_ and draws the matching button; HandleButton later acts on that same state_.
 * Buying and equipping go through shared commands, after which the button is drawn again and
 * OnStateChanged lets the owner refresh other views of the item. Stats panels are made on first
 * use and kept by template name.
 */
#include "meta/inventory/ui_inventory_preview.h"

#include "core/context/context.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layouts.h"
#include "foundation/text/format.h"
#include "gameplay/levels/free_text.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/item_purchase_for_ads_button.h"
#include "meta/items/item_stat_widgets.h"
#include "meta/money/ui_money_widget.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/model/shop_events.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

// The provider map is held by reference and must outlive this object. The shortfall mark is made
// here, before any price is shown, so that it reads the label's authored colour.
UIInventoryItemPreviewController::UIInventoryItemPreviewController(
    UIInventoryItemPreviewHierarchy& hierarchy, Context& context,
    const InventoryViewProviders& viewProviders)
    : hierarchy_(&hierarchy),
      context_(&context),
      rarityWidget_(std::make_unique<UIRarityWidget>(*hierarchy.rarity, context)),
      priceWidget_(std::make_unique<UIMoneyWidget>(*hierarchy.price, context)),
      shortfall_(*hierarchy.price),
      inventoryManager_(context.GetSharedObject<InventoryManager>()),
      viewProviders_(viewProviders) {
  if (hierarchy.button && hierarchy.button->Button)
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *hierarchy.button->Button,
        {this, &UIInventoryItemPreviewController::HandleButton}));
  adsButton_ = std::make_unique<ItemPurchaseForAdsButton>(
      *hierarchy.adsButton, context, Action(this, &UIInventoryItemPreviewController::BuyForAd));
  AddDisposable(*adsButton_);
  AddDisposable(context.GetSharedObject<ISharedCommandsManager>()
                    ->AddCommandHandler<EquipInventoryItemCommand>(
                        this, &UIInventoryItemPreviewController::HandleEquipDone));
}

// Needs the complete types of the widgets held by unique_ptr, which the header only declares.
UIInventoryItemPreviewController::~UIInventoryItemPreviewController() = default;

void UIInventoryItemPreviewController::Init(InventoryItemModel& item) {
  Item = &item;
  hierarchy_->title->SetText(item.Title());
  if (const RowRef<RarityEntry> rarity = item.Rarity()) rarityWidget_->SetRarity(*rarity);
  UpdateButtonState();
  ShowStats();
  item.SetViewed();
}

// Starts from a clean slate: everything is hidden, and the button is made tappable and loses its
// grey material. Each case then switches on only what it needs, so nothing of the previous item's
// state remains. None and Equipped show no button at all.
void UIInventoryItemPreviewController::UpdateButtonState() {
  if (!Item) return;
  state_ = GetButtonState(*Item);
  UILabeledButton& button = *hierarchy_->button;
  button.Button->SetInteractable(true);
  if (auto image = button.Object().GetComponent<engine::UiImage>()) image->SetMaterial(nullptr);
  button.SetActive(false);
  hierarchy_->adsButton->SetActive(false);
  hierarchy_->price->SetActive(false);
  switch (state_) {
    case ItemButtonState::Purchase: {
      button.SetActive(true);
      hierarchy_->price->SetActive(!Item->Price.IsEmpty());
      button.Label->SetText(FreeText("UI_InventoryItem_Buy"));
      // An item that is not available keeps a visible button, but a grey one that can't be tapped.
      // Lack of money is shown separately, by the colour of the price.
      const bool available = Item->IsAvailableForPurchase();
      button.Button->SetInteractable(available);
      if (auto image = button.Object().GetComponent<engine::UiImage>(); image && !available)
        image->SetMaterial(hierarchy_->grayScaleMaterial);
      if (!Item->Price.IsEmpty()) priceWidget_->Init(Item->Price);
      shortfall_.Show(!Item->IsEnoughMoney());
      // The new amount may be wider or narrower than the last one, so the layout is rebuilt at
      // once.
      engine::RebuildLayout(hierarchy_->price->Object());
      break;
    }
    case ItemButtonState::Ads:
      hierarchy_->adsButton->SetActive(true);
      adsButton_->Update();
      break;
    case ItemButtonState::Offer:
      button.SetActive(true);
      button.Label->SetText(Item->OfferPrice().value_or(""));
      break;
    case ItemButtonState::Equip:
      button.SetActive(true);
      button.Label->SetText(FreeText("UI_InventoryItem_Equip"));
      break;
    case ItemButtonState::None:
    case ItemButtonState::Equipped: break;
  }
  engine::RebuildLayout(button.Object());
}

// Acts on the state last drawn rather than computing it anew, so a tap does what the button said.
void UIInventoryItemPreviewController::HandleButton() {
  if (!Item) return;
  switch (state_) {
    case ItemButtonState::Equip:
      // The button isn't redrawn here: Equip queues a command, and HandleEquipDone redraws once
      // that command is handled.
      inventoryManager_->Equip(*Item, true);
      OnStateChanged.SafeInvoke();
      break;
    case ItemButtonState::Offer:
      if (const Ref<ZavuduOfferModel> offer = Item->Offer())
        context_->GetSharedObject<ZavuduOffersManager>()->PresentNow(*offer);
      break;
    case ItemButtonState::Purchase: TryPurchase(); break;
    default: break;
  }
}

// Buys when the money suffices, and otherwise leads the player to the shop.
void UIInventoryItemPreviewController::TryPurchase() {
  if (Item->IsEnoughMoney()) return Purchase(false);
  if (Item->Price.IsEmpty()) return;
  const RowRef<MoneyEntry>& currency = Item->Price.LastValue.Entry();
  // A currency without a shop item has nowhere to send the player, so the tap ends here.
  if (!currency || !currency->ShopItem) return;
  // The shop opens where more of the currency is sold; the toast says why it opened, and how much
  // is missing.
  const int32_t held =
      MoneyUtils::GetValue(*context_->GetSharedObject<ISharedModelManager>(), currency->Id);
  // The second argument is the missing amount: with a price of 500 and 320 held, it is 180.
  MessageBroadcaster::ReportInfo(Format(FreeText("UI_NotEnough_More"),
                                        FreeText("UI_NotEnough_" + currency->TechTitle),
                                        Item->Price.LastValue.Value - held));
  // The event is raised without arguments; its listeners can read the item from this static field,
  // so it is set first.
  OpenShopGlobalEvent::item = currency->ShopItem.Entry();
  context_->InvokeEventInParents<OpenShopGlobalEvent>();
}

// The action given to the rewarded button. It goes straight to the purchase, since the ad takes
// the place of the money.
void UIInventoryItemPreviewController::BuyForAd() {
  if (Item) Purchase(true);
}

void UIInventoryItemPreviewController::Purchase(bool forAds) {
  // A refused purchase changes nothing, so only an accepted one is announced.
  PurchaseInventoryItem(*context_, *Item, forAds);
  UpdateButtonState();
  OnStateChanged.SafeInvoke();
}

// Hears every handled equip command, so it first checks that the command is about the shown item.
// The command carries the id of the item's own row as text, not the id of the inventory row that
// purchases use.
void UIInventoryItemPreviewController::HandleEquipDone(const EquipInventoryItemCommand& command) {
  if (!Item || !Item->ItemEntry || command.itemId != std::to_string(Item->ItemEntry->Id)) return;
  UpdateButtonState();
  OnStateChanged.SafeInvoke();
}

// Tabs that name the same template share a panel: pistols, rifles and machine guns all use
// "RifleStatsPreview", so moving between them only calls Init again, while skins and masks each
// have their own.
void UIInventoryItemPreviewController::ShowStats() {
  const auto provider = viewProviders_.find(Item->TabId());
  if (provider == viewProviders_.end()) return;
  const std::string name = provider->second->StatsTemplateName();
  auto& panel = statControllers_[name];
  if (!panel) {
    panel = provider->second->CreateStatsController(*context_, *hierarchy_->statsContainer);
    if (!panel) {
      // The lookup above has already inserted an empty entry. It must go, or the loop at the end
      // would call SetActive through a null pointer on a later item.
      statControllers_.erase(name);
      return;
    }
    AddDisposable(*panel);
  }
  panel->Init(*Item);
  // Panels of other templates stay alive but hidden, so that one shows at a time.
  for (auto& [each, controller] : statControllers_) controller->SetActive(each == name);
}

}  // namespace zavudu
