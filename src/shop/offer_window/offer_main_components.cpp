/*
 * Ties the root view of an offer or subscription widget to the offers manager. Each constructor
 * finds its view, hooks the close buttons to `OnOfferClose` and marks the selected offer as seen.
 * After a purchase, `SendFlyingIcons` starts the icons and passes on the callback, which also runs
 * when there is nothing to send. Without its view, a component reports an error and sets up
 * nothing more.
 */
#include "shop/offer_window/offer_main_components.h"

#include <set>

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/events/safe_invoke.h"
#include "core/storage/local_data.h"
#include "engine/ui/graphics/text.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"
#include "shop/widgets/shop_constructor_flying_icons_component.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/framework/actions/close_button_controller.h"

namespace zavudu {
namespace {

/// A shop item shown on its own has no offer, and so nothing to remember.
void MarkSeen(const ZavuduOffersManager& offers, const char* prefix) {
  const Ref<ZavuduOfferModel> offer = offers.SelectedOffer();
  if (!offer) return;
  const std::string key = prefix + std::to_string(offer->Id());
  // Written only on the first showing; later ones find true and skip the write.
  if (!LocalData::GetValueSafe(key, false)) LocalData::SetValue(key, true);
}

/// The widget's root view of that type; a missing one is reported with `error`.
template <class View>
Ref<View> FindView(ShopWidgetConstructor& master, const char* error) {
  // `HasView` is asked first, so that a widget without a view ends in the report below rather than
  // in a use of its hierarchy.
  const Ref<View> view =
      master.HasView() ? master.Hierarchy().Object().GetComponent<View>() : nullptr;
  if (!view) Exc::Report(ExcMap::RUNTIME_ERROR, error);
  return view;
}

Action CloseHandler(const Ref<ZavuduOffersManager>& offers, Tracked& owner) {
  return {&owner, [offers] {
            // The manager is tested when the click comes, not when the handler is made.
            if (offers) offers->OnOfferClose();
          }};
}

}  // namespace

UIZavuduOfferMainComponent::UIZavuduOfferMainComponent(ShopWidgetConstructor& master)
    : master_(&master) {
  hierarchy_ = FindView<UIZavuduOfferMainHierarchy>(
      master, "Failed to init UIZavuduOfferMainComponent: hierarchy missing");
  // Leaves `offersManager_` unset as well, so nothing is hooked up or marked as seen.
  if (!hierarchy_) return;
  offersManager_ = master.GetContext().GetSharedObject<ZavuduOffersManager>();
  const Ref<UILabeledButton>& close = hierarchy_->closeButton;
  AddDisposable(std::make_unique<CloseButtonController>(
      master.GetContext(), CloseHandler(offersManager_, *this),
      std::vector<Ref<engine::Button>>{close ? close->Button : nullptr, hierarchy_->closeBackground,
                                       hierarchy_->secondaryCloseButton}));
  if (close && close->Label) close->Label->SetText(Localisation::Get("UI_NoThanks"));
  if (hierarchy_->secondaryCloseButton) hierarchy_->secondaryCloseButton->Object().SetActive(true);
  MarkSeen(*offersManager_, SEEN_KEY_PREFIX);
}

UIZavuduOfferMainComponent::~UIZavuduOfferMainComponent() = default;

void UIZavuduOfferMainComponent::SendFlyingIcons(int32_t bonusIndex, Action callback) {
  auto* icons = master_->TryGetComponent<ShopConstructorFlyingIconsComponent>();
  // The callback must run here too, or a caller waiting for the flight to end would wait forever.
  if (!icons) return SafeInvoke(callback);
  icons->SendFlyingIcons(bonusIndex, std::move(callback));
}

UIZavuduSubscriptionMainComponent::UIZavuduSubscriptionMainComponent(ShopWidgetConstructor& master)
    : master_(&master) {
  hierarchy_ = FindView<UIZavuduSubscriptionMainHierarchy>(
      master, "Failed to init UIZavuduSubscriptionMainComponent: hierarchy missing");
  if (!hierarchy_) return;
  offersManager_ = master.GetContext().GetSharedObject<ZavuduOffersManager>();
  AddDisposable(std::make_unique<CloseButtonController>(
      master.GetContext(), CloseHandler(offersManager_, *this),
      std::vector<Ref<engine::Button>>{hierarchy_->closeButton, hierarchy_->closeBackground}));
  MarkSeen(*offersManager_, SEEN_KEY_PREFIX);
}

UIZavuduSubscriptionMainComponent::~UIZavuduSubscriptionMainComponent() = default;

// Takes no account of the index passed in, and sends the slots of every bonus index that has a row
// outside the daily reward.
void UIZavuduSubscriptionMainComponent::SendFlyingIcons(int32_t, Action callback) {
  const auto* bonuses = master_->TryGetComponent<ShopConstructorBonusesComponent>();
  bool raised = false;
  // Rows can share an index, and `GetSlots` is asked per index. Rows with 0, 0 and 1 send two
  // groups, not three.
  std::set<int32_t> sent;
  for (const RowRef<ShopItemBonusesEntry>& row : master_->Entry()->Bonuses.Items()) {
    // The order of the tests matters: a daily row is skipped before `insert`, so it does not use
    // up an index that a later row needs.
    if (!bonuses || row->BySubscription || !sent.insert(row->Index).second) continue;
    // The callback goes with each attempt until one raises icons, and later ones get an empty
    // action. If index 0 raises none while 1 and 2 do, the callback belongs to the flight of 1 and
    // does not wait for 2. This relies on an attempt that returns false not having run it.
    raised |= SendSlotsFlyingIcons(master_->GetContext(), bonuses->GetSlots(row->Index),
                                   raised ? Action() : callback);
  }
  if (!raised) SafeInvoke(callback);
}

}  // namespace zavudu
