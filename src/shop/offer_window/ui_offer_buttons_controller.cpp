/*
 * Binds offers from the offers manager to a fixed set of button controllers by position. OnInit
 * makes one controller for each non-null view, and Refresh deals the offers out on enabling and
 * when the list changes.
 */
#include "shop/offer_window/ui_offer_buttons_controller.h"

#include "core/context/context.h"
#include "shop/offer_window/ui_offer_button_controller.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UIOfferButtonsController::UIOfferButtonsController() = default;
UIOfferButtonsController::~UIOfferButtonsController() = default;

std::string UIOfferButtonsController::ElementId() const { return ZavuduUiUiElement::OfferButtons; }

void UIOfferButtonsController::OnInit() {
  for (const Ref<UIOfferButtonHierarchy>& view : hierarchy_->buttons) {
    if (view)
      buttons_.emplace_back(
          AddDisposable(std::make_unique<UIOfferButtonController>(*view, *context)));
  }
  offersManager_ = GetSharedObject<ZavuduOffersManager>();
  AddDisposable(offersManager_->OnModified.Subscribe(Action(this, [this] {
    // Changes that come while the element is inactive can be skipped, because OnEnable refreshes.
    if (IsActive()) Refresh();
  })));
}

void UIOfferButtonsController::Refresh() {
  std::vector<Ref<ZavuduOfferModel>> shown;
  for (const Ref<ZavuduOfferModel>& offer : offersManager_->GetActiveSortedOffers()) {
    if (offer && !offer->Bought() && offer->Entry()->ShowButton) shown.push_back(offer);
  }
  // With three buttons and two offers, the third button is reset; with four offers, the last one
  // gets no button.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i]) continue;
    if (i < shown.size()) {
      buttons_[i]->Init(*shown[i]);
    } else {
      buttons_[i]->Reset();
    }
  }
}

}  // namespace zavudu
