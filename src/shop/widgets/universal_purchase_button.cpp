#include "shop/widgets/universal_purchase_button.h"

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "meta/inventory/price_shortfall.h"
#include "meta/money/ui_money_widget.h"
#include "model/money/money_batch.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/model/shop_events.h"
#include "shop/widgets/unaffordable_look.h"
#include "shop/window/ui_shop_window.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {
namespace {

constexpr const char* kCommonButton = "COMMON_BUTTON";

/// Says which money is missing, by the first that has a notice of its own: the shop item that the
/// button opens for it may already be in sight. On a card of the shop the notice stands still in a
/// free place off the card, whose title, grant and price the player reads to choose; elsewhere the
/// shop opens over the button, and the notice takes a place of its own.
void ReportMissing(const MoneyBatch& missing, engine::SceneObject& button) {
  for (const auto& [type, value] : missing.Values) {
    const RowRef<MoneyEntry> money = value.Entry();
    const auto notice =
        money ? Localisation::TryGet("UI_NotEnough_" + money->TechTitle) : std::nullopt;
    if (!notice) continue;
    if (!button.GetComponentInParent<UIShopHierarchy>())
      return MessageBroadcaster::ReportInfo(*notice);
    return MessageBroadcaster::ReportInfoAt(*notice,
                                            engine::RectTransform::Of(button).WorldRect().Center(),
                                            /*elsewhereIfHiding=*/true);
  }
}

}  // namespace

UniversalPurchaseButton::UniversalPurchaseButton(UniversalPurchaseButtonHierarchy& hierarchy,
                                                 Context& context)
    : hierarchy_(&hierarchy), context_(&context) {
  const auto bus = context.GetSharedObject<ActionsBusController>();
  if (hierarchy.commonButton && hierarchy.commonButton->Button)
    AddDisposable(bus->Register(kCommonButton, *hierarchy.commonButton->Button,
                                {this, &Self::CommonButtonHandler}));
  if (hierarchy.purchaseButton)
    AddDisposable(bus->Register(kCommonButton, *hierarchy.purchaseButton,
                                {this, &Self::CommonButtonHandler}));
  if (hierarchy.price) {
    price_ = AddDisposable(std::make_unique<UIMoneyWidget>(*hierarchy.price, context));
    shortfall_ = std::make_unique<PriceShortfallMark>(*hierarchy.price);
  }
  if (hierarchy.priceLabel)
    price_ = AddDisposable(std::make_unique<UIMoneyWidget>(*hierarchy.priceLabel, context));
  if (engine::Button* button = MoneyButton())
    unaffordable_ = std::make_unique<UnaffordableLook>(*button, hierarchy.price.Get());
  hierarchy.cardTapped = {this, &Self::AnswerCardTap};
  // The ad button's label follows the ticket balance, and the price's colour the money.
  AddDisposable(context.events.Subscribe<MoneyChangedGlobalEvent>(this, &Self::Update));
  // A wait that ends gives the price back its colour of before the wait.
  AddDisposable(context.events.Subscribe<UpdateShopItemGlobalEvent>(this, &Self::ShowShortfall));
  if (!hierarchy.adsButton) return;
  adsButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
      *hierarchy.adsButton, context, Action(this, &Self::AdsRewardedCallback), ""));
}

UniversalPurchaseButton::~UniversalPurchaseButton() = default;

void UniversalPurchaseButton::Init(const ContentLink<MoneyBatchEntry>& price) {
  priceEntry_ = price.Entry();
  if (!priceEntry_) return LockWithoutPrice(price.Id());
  const bool forAds = priceEntry_->ForAds;
  if (hierarchy_->commonButton) hierarchy_->commonButton->SetActive(!forAds);
  if (adsButton_) adsButton_->SetActive(forAds);
  if (price_) price_->Init(priceEntry_);
  ShowShortfall();
}

void UniversalPurchaseButton::LockWithoutPrice(int32_t priceId) {
  Exc::Report(ExcMap::CONTENT_MISSING_DATA, Format("Shop price {0} names no money batch", priceId));
  if (price_) price_->SetActive(false);
  if (hierarchy_->commonButton && hierarchy_->commonButton->Button)
    hierarchy_->commonButton->Button->SetInteractable(false);
  if (hierarchy_->purchaseButton) hierarchy_->purchaseButton->SetInteractable(false);
  if (adsButton_) adsButton_->SetActive(false);
}

void UniversalPurchaseButton::SetLocalization(UniversalPurchaseButtonLocalization localization) {
  localization_ = std::move(localization);
  Update();
}

void UniversalPurchaseButton::SetAdsTriggerAndName(std::string trigger, std::string name) {
  if (adsButton_) adsButton_->SetRewardTriggerAndName(std::move(trigger), std::move(name));
}

void UniversalPurchaseButton::Update() {
  if (hierarchy_->commonButton && hierarchy_->commonButton->Label)
    hierarchy_->commonButton->Label->SetText(localization_.commonLabel);
  if (adsButton_ && hierarchy_->adsButton->Label)
    hierarchy_->adsButton->Label->SetText(adsButton_->ForTickets() ? localization_.forTicketsLabel
                                                                   : localization_.adsLabel);
  ShowShortfall();
}

void UniversalPurchaseButton::ShowShortfall() {
  if (!priceEntry_) return;
  const auto& manager = *context_->GetSharedObject<ISharedModelManager>();
  const bool shortOfMoney =
      !priceEntry_->ForAds && !MoneyUtils::IsEnoughMoney(manager, MoneyBatch(priceEntry_));
  if (shortfall_) shortfall_->Show(shortOfMoney);
  if (unaffordable_) unaffordable_->Show(shortOfMoney);
}

engine::Button* UniversalPurchaseButton::MoneyButton() const {
  if (hierarchy_->purchaseButton) return hierarchy_->purchaseButton.Get();
  return hierarchy_->commonButton ? hierarchy_->commonButton->Button.Get() : nullptr;
}

void UniversalPurchaseButton::AdsRewardedCallback() { OnPurchase.SafeInvoke(*this); }

void UniversalPurchaseButton::CommonButtonHandler() {
  // A price that names no row sells nothing, rather than the item for free.
  if (!priceEntry_) return;
  const auto& manager = *context_->GetSharedObject<ISharedModelManager>();
  const MoneyBatch price(priceEntry_);
  if (MoneyUtils::IsEnoughMoney(manager, price)) return OnPurchase.SafeInvoke(*this);
  ReportMissingMoney();
}

void UniversalPurchaseButton::AnswerCardTap() {
  if (!priceEntry_) return;
  const auto& manager = *context_->GetSharedObject<ISharedModelManager>();
  // A tap meant to read the card pays for nothing: only the price button buys.
  if (!MoneyUtils::IsEnoughMoney(manager, MoneyBatch(priceEntry_))) ReportMissingMoney();
}

void UniversalPurchaseButton::ReportMissingMoney() {
  const auto& manager = *context_->GetSharedObject<ISharedModelManager>();
  const MoneyBatch missing = MoneyUtils::GetMoneyRequired(manager, MoneyBatch(priceEntry_));
  if (engine::Button* button = MoneyButton()) ReportMissing(missing, button->Object());
  for (const auto& [type, value] : missing.Values) {
    const RowRef<MoneyEntry> money = value.Entry();
    const RowRef<ShopItemsEntry> item = money ? RowRef<ShopItemsEntry>(money->ShopItem) : nullptr;
    if (!item) continue;
    OpenShopGlobalEvent::item = item;
    context_->InvokeEvent<OpenShopGlobalEvent>(true, true);
    return;
  }
}

}  // namespace zavudu
