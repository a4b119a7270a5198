/*
 * Binds the buttons of a shop item to its real-money options. OnInit picks a row for each view and
 * Add labels and registers the button; a press goes through Buy to InappPurchaseController, and
 * the answer returns to HandlePurchased, which raises the purchase event. Rows, prices and locks
 * are worked out once in OnInit, so a condition or store that changes later does not alter the
 * buttons here.
 */
#include "shop/store/shop_constructor_inapps_component.h"

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "core/time/time_manager.h"
#include "engine/assets/asset_source.h"
#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/store/inapp_purchase_controller.h"
#include "shop/store/store_inapps_validate_utils.h"
#include "shop/store/store_service.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"
#include "tables/economy/shop_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// A button that cannot be pressed is drawn grey, never in the colour of a purchase.
void SetLocked(const ShopConstructorInappHierarchy& view, bool locked) {
  if (!view.button || !view.button->Button) return;
  view.button->Button->SetInteractable(!locked);
  // A null material takes the grey off again.
  if (auto* image = view.button->Object().GetComponent<engine::UiImage>())
    image->SetMaterial(locked ? engine::Resources().Find<engine::Material>("UIGrayscale")
                              : nullptr);
}

void SetLabel(const ShopConstructorInappHierarchy& view, const std::string& text) {
  if (view.button && view.button->Label) view.button->Label->SetText(text);
}

}  // namespace

void ShopConstructorInappHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("button", button);
}

void ShopConstructorInappsComponent::OnInit(
    const std::vector<ShopConstructorInappHierarchy*>& views) {
  // Without views no button can reach Buy, so the purchase controller is not needed and stays
  // unset.
  if (views.empty()) return;
  purchases_ = master_->GetContext().GetSharedObject<InappPurchaseController>();
  for (ShopConstructorInappHierarchy* view : views) {
    const RowRef<ShopItemInappsEntry> option = FindOption(view->index);
    view->SetActive(static_cast<bool>(option));
    if (option) Add(*view, option);
  }
}

// Row order decides between rows of one index, and a row without a condition counts as holding. If
// the first row of index 1 has a failing condition and the second has none, the second is
// returned; were they swapped, the conditional row would never be reached.
RowRef<ShopItemInappsEntry> ShopConstructorInappsComponent::FindOption(int32_t index) const {
  Context& context = master_->GetContext();
  const auto& manager = *context.GetSharedObject<ISharedModelManager>();
  const auto& clock = *context.GetSharedObject<ITimeManager>();
  for (const RowRef<ShopItemInappsEntry>& option : master_->Entry()->Inapps.Items()) {
    if (option->Index != index) continue;
    const RowRef<ConditionalObjectsEntry> condition = option->Condition;
    if (!condition || ConditionsSharedLogicUtils::CheckObject(
                          SharedConditionArgs::Object(manager, clock, condition)))
      return option;
  }
  return nullptr;
}

void ShopConstructorInappsComponent::Add(ShopConstructorInappHierarchy& view,
                                         RowRef<ShopItemInappsEntry> option) {
  const Ref<IStoreService> store = master_->GetContext().TryGetSharedObject<IStoreService>();
  const RowRef<InappsEntry> product = option->Inapp;
  // The product counts as known only when there is a store, it is ready, the option names a
  // product and the store recognises it. If one of these fails, the button is locked, labelled
  // unavailable and not registered for presses.
  const auto known =
      store && store->IsReady() && product ? store->TryGetProduct(*product) : std::nullopt;
  SetLocked(view, !known);
  SetLabel(view, known ? StoreInappsValidateUtils::GetProductLocalizedPrice(*known)
                       : Localisation::Get("UI_Store_Unavailable"));
  if (!known || !view.button || !view.button->Button) return;
  const Ref<ShopConstructorInappHierarchy> held = &view;
  AddDisposable(master_->GetContext().GetSharedObject<ActionsBusController>()->Register(
      ShopConstructorUiElement::InappButton, *view.button->Button,
      {this, [this, held, option] { Buy(held, option); }}));
}

// Passes on the bonuses rolled for this option, so that the grant can use the list the player was
// shown. Without a bonuses component, or a roll for this index, `shown` stays empty and the
// command gets no custom list.
void ShopConstructorInappsComponent::Buy(const Ref<ShopConstructorInappHierarchy>& view,
                                         const RowRef<ShopItemInappsEntry>& option) {
  std::optional<ItemList> shown;
  if (auto* bonuses = master_->TryGetComponent<ShopConstructorBonusesComponent>()) {
    const auto rolled = bonuses->Bonuses().find(option->Index);
    if (rolled != bonuses->Bonuses().end()) shown = rolled->second;
  }
  const int32_t index = option->Index;
  const bool asked = purchases_->Purchase(
      option, std::move(shown),
      {this, [this, view, index](bool granted) { HandlePurchased(view, index, granted); }});
  // Locked only when the store was asked: after false no answer comes, and nothing would unlock
  // the button. The store answers in a later frame, so this lock precedes the unlock in
  // HandlePurchased.
  if (asked && view) SetLocked(*view, true);
}

void ShopConstructorInappsComponent::HandlePurchased(const Ref<ShopConstructorInappHierarchy>& view,
                                                     int32_t index, bool granted) {
  // Unlocked after a failed or cancelled payment too, so that the player can try again. The view
  // is tested because it may be gone by the time the store answers.
  if (view) SetLocked(*view, false);
  if (granted) OnPurchase.SafeInvoke(*this, index);
}

}  // namespace zavudu
