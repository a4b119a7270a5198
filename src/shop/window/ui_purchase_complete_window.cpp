/*
 * Confirms a purchase and holds one waiting callback, which is run once however the window closes.
 * `Show` stores it; the button and `OnDisable` both end in `Finish`, which takes it out of the
 * field before running it. `PurchaseCompleteWindowFor` tells a seller whether there is a
 * confirmation to wait for at all.
 */
#include "shop/window/ui_purchase_complete_window.h"

#include "content/localisation/localisation.h"
#include "core/events/safe_invoke.h"
#include "engine/ui/graphics/text.h"
#include "shop/store/shop_constructor_inapps_component.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

void SetText(const Ref<engine::Text>& label, const char* key) {
  if (label) label->SetText(Localisation::Get(key));
}

}  // namespace

void UIPurchaseCompleteHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("text", text);
  fields.Add("button", button);
}

UIPurchaseCompleteWindow::UIPurchaseCompleteWindow() = default;
UIPurchaseCompleteWindow::~UIPurchaseCompleteWindow() = default;

std::string UIPurchaseCompleteWindow::ElementId() const {
  return ShopConstructorUiElement::PurchaseComplete;
}

std::unique_ptr<TweenPreset> UIPurchaseCompleteWindow::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), FADE_SECONDS);
}

void UIPurchaseCompleteWindow::OnInit() {
  // Either reference may be missing in a view. The window then has no button or back key of its
  // own, and the callback waits until something else hides the window.
  if (hierarchy_->button && hierarchy_->button->Button) {
    AddButton(hierarchy_->button->Button, {this, &UIPurchaseCompleteWindow::ButtonHandler});
    // The key confirms, as the button does, and so never reaches the shop's tab behind it.
    BackKey::Register(hierarchy_->button->Button);
  }
  SetText(hierarchy_->title, "UI_PurchaseComplete_Title");
  SetText(hierarchy_->text, "UI_PurchaseComplete_Text");
  if (hierarchy_->button) SetText(hierarchy_->button->Label, "UI_PurchaseComplete_Button");
}

void UIPurchaseCompleteWindow::Show(Action callback) {
  // First, so that the end of a hide still fading out does not take the new callback.
  SetActive(true);
  callback_ = std::move(callback);
}

void UIPurchaseCompleteWindow::OnDisable() { Finish(); }

void UIPurchaseCompleteWindow::ButtonHandler() {
  SetActive(false);
  // Runs the callback at once instead of at the end of the fade; the `OnDisable` that follows
  // finds the field already empty.
  Finish();
}

// The field is emptied before the call, so a callback that calls `Show` again leaves its new
// callback in place.
void UIPurchaseCompleteWindow::Finish() { SafeInvoke(std::exchange(callback_, nullptr)); }

Ref<UIPurchaseCompleteWindow> PurchaseCompleteWindowFor(
    const Context& context, const IShopConstructorPurchaseComponent& component) {
  // The component's type decides, not the item sold; a null result tells the caller to finish
  // without waiting.
  if (!dynamic_cast<const ShopConstructorInappsComponent*>(&component)) return nullptr;
  const Ref<UIManager> ui = context.TryGetSharedObject<UIManager>();
  return ui ? ui->TryGetElement<UIPurchaseCompleteWindow>(
                  ShopConstructorUiElement::PurchaseComplete)
            : nullptr;
}

}  // namespace zavudu
