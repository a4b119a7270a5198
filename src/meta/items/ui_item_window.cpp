/*
 * Runs the two windows that present the selected item. The shared parts are set up once in
 * `OnInit`; each show then fills the title and rarity, builds a stats panel and holds the card
 * back until the panel's picture arrives or a timer runs out. Hiding destroys the panel but keeps
 * the selection, while closing clears the selection. The purchase window ends by leaving the
 * level, the ads window by closing through the windows manager.
 */
#include "meta/items/ui_item_window.h"

#include "core/context/context.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/loop/time.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/levels/levels_provider.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/price_shortfall.h"
#include "meta/invite/tab_after_next_scene.h"
#include "meta/items/item_stat_widgets.h"
#include "meta/money/ui_money_widget.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/economy/bonus_tables.h"
#include "ui/battle/failed/ui_level_result_background.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

// The ads controller is optional, and the level resets whether or not an ad was shown.
void LeaveLevel(Context& context) {
  if (const auto ads = context.TryGetSharedObject<IZavuduAdsController>())
    ads->TryShowLevelInterstitial();
  context.GetSharedObject<LevelsProvider>()->ResetLevel();
}

}  // namespace

// Defined here because the header only declares the types that the unique pointers hold, and
// destroying them needs the full types.
ItemWindowParts::ItemWindowParts() = default;
ItemWindowParts::~ItemWindowParts() = default;

std::unique_ptr<CloseButtonController> ItemWindowParts::Init(UIItemWindowHierarchy& view,
                                                             Context& context, Action close) {
  view_ = &view;
  context_ = &context;
  itemHolder_ = context.GetSharedObject<SelectedInventoryItemHolder>();
  rarity_ = std::make_unique<UIRarityWidget>(*view.rarity, context);
  viewProviders_ = MakeInventoryViewProviders(context);
  std::vector<Ref<engine::Button>> buttons;
  for (const Ref<engine::Button>& button : {view.closeButton, view.backgroundButton}) {
    if (button) buttons.push_back(button);
  }
  return std::make_unique<CloseButtonController>(context, close, buttons);
}

bool ItemWindowParts::Show() {
  InventoryItemModel* item = itemHolder_ ? itemHolder_->SelectedItem : nullptr;
  if (!item) return false;
  view_->title->SetText(item->Title());
  if (const RowRef<RarityEntry> rarity = item->Rarity()) rarity_->SetRarity(*rarity);
  // Drops the panel and the wait of an earlier show, so that two shows in a row do not leave two
  // panels under the container.
  Hide();
  // A tab without a provider gets no panel, and `ShowWhenPictured` then shows the card at once.
  if (const auto provider = viewProviders_.find(item->TabId()); provider != viewProviders_.end()) {
    statsController_ = provider->second->CreateStatsController(*context_, *view_->container);
    if (statsController_) statsController_->Init(*item);
  }
  return true;
}

void ItemWindowParts::ShowWhenPictured(const Ref<engine::SceneObject>& card) {
  StopWaiting();
  card_ = card;
  const auto timers = context_->TryGetSharedObject<EngineTimerManager>();
  // Without timers nothing would bound the wait, so the card is shown rather than left hidden
  // behind a picture that may not come.
  if (!statsController_ || !statsController_->PicturePending() || !timers) return ShowCard();
  if (card_) card_->SetActive(false);
  // Registered once only: the condition reads the members afresh at each back press, so it serves
  // later waits as well.
  if (!waitRegistered_) {
    BackKey::RegisterWait(
        {this, [this] { return pictureTimer_ || cardShownFrame_ == engine::time::FrameCount(); }});
    waitRegistered_ = true;
  }
  // Picture and timer both lead to `ShowCard`, and whichever comes first cancels the other through
  // `StopWaiting`.
  pictureShown_ = statsController_->PictureShown.Subscribe(this, &ItemWindowParts::ShowCard);
  pictureTimer_ =
      timers->SetTimer(kPictureWaitSeconds)->Subscribe(this, &ItemWindowParts::ShowCard);
}

void ItemWindowParts::ShowCard() {
  // Must run before `StopWaiting`, which clears the timer. A card shown without a wait has no
  // timer, so it does not hold up the back key.
  if (pictureTimer_) cardShownFrame_ = engine::time::FrameCount();
  StopWaiting();
  if (card_) card_->SetActive(true);
}

// Ends the wait without touching the card: a window hidden midway keeps its card hidden until the
// next `ShowWhenPictured` settles it.
void ItemWindowParts::StopWaiting() {
  pictureShown_.Dispose();
  if (pictureTimer_) pictureTimer_->Stop();
  pictureTimer_ = nullptr;
}

void ItemWindowParts::Hide() {
  StopWaiting();
  if (!statsController_) return;
  statsController_->Dispose();
  // The move leaves the pointer null, so a second `Hide`, as when a disable is followed by a
  // dispose, stops at the check above.
  Retire(std::move(statsController_));
}

void ItemWindowParts::Close() {
  StopWaiting();
  if (itemHolder_) itemHolder_->Reset();
}

InventoryItemModel* ItemWindowParts::Item() const {
  return itemHolder_ ? itemHolder_->SelectedItem : nullptr;
}

UIItemPurchaseWindowController::UIItemPurchaseWindowController() = default;
UIItemPurchaseWindowController::~UIItemPurchaseWindowController() = default;

void UIItemPurchaseWindowController::OnInit() {
  // Comes first, as it sets up `parts_` and the close buttons.
  UIItemWindowController::OnInit();
  AddButton(hierarchy_->button->Button, {this, &UIItemPurchaseWindowController::ToInventory});
  if (hierarchy_->button->Label) hierarchy_->button->Label->SetText(FreeText("UI_ToShopButton"));
  if (!hierarchy_->price) return;
  price_ = std::make_unique<UIMoneyWidget>(*hierarchy_->price, *context);
  AddDisposable(*price_);
  // Made together with `price_`, so a test of `price_` covers both.
  shortfall_ = std::make_unique<PriceShortfallMark>(*hierarchy_->price);
}

void UIItemPurchaseWindowController::OnEnable() {
  if (!parts_.Show()) return;
  if (price_) ShowPrice(*parts_.Item());
  if (hierarchy_->background)
    UILevelResultBackgroundUtils::AssignBackground(*context, *hierarchy_->background, true);
  parts_.ShowWhenPictured(hierarchy_->window);
}

// An offer's price comes before the item's own. The shortfall mark is set in both priced branches,
// since it could otherwise stay on from the item shown before.
void UIItemPurchaseWindowController::ShowPrice(const InventoryItemModel& item) {
  if (const std::optional<std::string> offer = item.OfferPrice()) {
    price_->Init(*offer);
    shortfall_->Show(false);
  } else if (!item.ForAds() && !item.Price.IsEmpty()) {
    price_->Init(item.Price);
    shortfall_->Show(!item.IsEnoughMoney());
  } else {
    price_->SetActive(false);
    return;
  }
  price_->SetActive(true);
}

// Unlike `ToInventory`, this clears the selection through the base call before the level is left.
void UIItemPurchaseWindowController::CloseButtonHandler() {
  UIItemWindowController::CloseButtonHandler();
  LeaveLevel(*context);
  hierarchy_->window->SetActive(false);
}

void UIItemPurchaseWindowController::ToInventory() {
  hierarchy_->window->SetActive(false);
  // The holder keeps the item, so that the inventory opens on it in the next level.
  GetSharedObject<TabAfterNextScene>()->tab = MainUiModel::Tab::Inventory;
  LeaveLevel(*context);
}

UIItemBuyForAdsWindowController::UIItemBuyForAdsWindowController() = default;
UIItemBuyForAdsWindowController::~UIItemBuyForAdsWindowController() = default;

void UIItemBuyForAdsWindowController::OnInit() {
  UIItemWindowController::OnInit();
  adsButton_ = std::make_unique<TicketsRewardedButton>(
      *hierarchy_->adsButton, *context,
      Action(this, &UIItemBuyForAdsWindowController::HandleAdWatched), "item_purchase");
  AddDisposable(*adsButton_);
  if (hierarchy_->adsButton->Label)
    hierarchy_->adsButton->Label->SetText(FreeText("UI_Ads_ReceiveItem"));
}

void UIItemBuyForAdsWindowController::OnEnable() {
  // The answer can be ignored: without an item there is no panel after the last hide, so the card
  // simply shows at once.
  parts_.Show();
  adsButton_->Update();
  parts_.ShowWhenPictured(hierarchy_->card);
}

void UIItemBuyForAdsWindowController::HandleAdWatched() {
  // The window closes first, so subscribers run after the selection was cleared and cannot read
  // the item from the holder.
  CloseButtonHandler();
  OnAdWatched.SafeInvoke();
}

void UIItemBuyForAdsWindowController::CloseButtonHandler() {
  UIItemWindowController::CloseButtonHandler();
  // A window of the windows manager hides by closing.
  GetSharedObject<WindowsManager>()->CloseWindow();
}

}  // namespace zavudu
