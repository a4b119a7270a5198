/*
 * Shows one currency amount or a ready text in a scene view. The `Init` overloads for a batch, a
 * value or a row narrow their input down to a currency and an amount, and the last one branches on
 * the form that the constructor fixed. Each path resets the widget first, so one widget can be
 * filled again and again.
 */
#include "meta/money/ui_money_widget.h"

#include "assets/sprites/icons_manager.h"
#include "assets/sprites/icons_sprite_manager.h"
#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "model/money/money_batch.h"
#include "tables/economy/money_tables.h"
#include "ui/framework/views.h"

namespace zavudu {

UIMoneyWidget::UIMoneyWidget(LabelIconHierarchy& hierarchy, Context& context, std::string prefix)
    : prefix(std::move(prefix)),
      hierarchy_(hierarchy),
      context_(context),
      label_(hierarchy.Label),
      gameObject_(hierarchy.Object()) {}

UIMoneyWidget::UIMoneyWidget(engine::Text& label, Context& context)
    : context_(context), labelMode_(true), label_(label), gameObject_(label.Object()) {}

void UIMoneyWidget::Init(const MoneyBatch& price) {
  // Runs before the empty check, so a widget hidden by an empty batch keeps no earlier currency or
  // amount.
  Reset();
  if (price.IsEmpty()) return SetActive(false);
  Init(price.LastValue);
}

void UIMoneyWidget::Init(const MoneyValue& value) { Init(value.Entry(), value.Value); }

void UIMoneyWidget::Init(const RowRef<MoneyBatchEntry>& price) { Init(MoneyBatch(price)); }

void UIMoneyWidget::Init(const RowRef<MoneyEntry>& money, int32_t amount) {
  Reset();
  Money = money;
  Amount = amount;
  if (labelMode_) {
    const std::string icon =
        money ? context_.GetSharedObject<IconsSpriteManager>()->GetIconSprite(money->Icon) : "";
    // Amount 5 without a currency gives "5 ", as the icon part is then empty.
    if (label_) label_->SetText(Format("{0} {1}", amount, icon));
    return;
  }
  if (money && money->Icon.Id() != 0 && hierarchy_->Icon)
    context_.GetSharedObject<IconsManager>()->AssignIcon(money->Icon, *hierarchy_->Icon);
  SetText(std::to_string(amount));
}

void UIMoneyWidget::Init(const std::string& text) {
  Reset();
  // Must follow `Reset`, which switches the icon on again.
  if (hierarchy_ && hierarchy_->Icon) hierarchy_->Icon->Object().SetActive(false);
  SetText(text);
}

void UIMoneyWidget::SetText(const std::string& text) {
  if (label_) label_->SetText(prefix + text);
}

void UIMoneyWidget::Reset() {
  Money = nullptr;
  Amount = 0;
  // The single-label constructor leaves `hierarchy_` unset, so the form is tested before it is
  // dereferenced.
  if (!labelMode_ && hierarchy_->Icon) hierarchy_->Icon->Object().SetActive(true);
}

void UIMoneyWidget::SetActive(bool active) {
  if (gameObject_) gameObject_->SetActive(active);
}

engine::RectTransform* UIMoneyWidget::IconRect() const {
  return !labelMode_ && hierarchy_->Icon ? &hierarchy_->Icon->Rectangle() : nullptr;
}

}  // namespace zavudu
