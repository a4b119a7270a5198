#include "shop/widgets/ui_label_icon_bonus_slot.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/bonuses/element_view_controllers.h"
#include "model/bonuses/item_model.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/bonus_tables.h"
#include "ui/battle/money/money_events.h"

namespace zavudu {

UILabelIconBonusSlot::UILabelIconBonusSlot(LabelIconHierarchy& hierarchy, Context& context)
    : hierarchy_(&hierarchy), context_(&context) {
  if (hierarchy.SecondLabel) hierarchy.SecondLabel->Object().SetActive(false);
}

void UILabelIconBonusSlot::Init(std::shared_ptr<ItemModel> item) {
  item_ = std::move(item);
  viewData_ = item_ ? GetViewData(*item_) : nullptr;
  SetActive(viewData_ != nullptr);
  if (!viewData_) return;
  if (hierarchy_->Label)
    hierarchy_->Label->SetText(hierarchy_->prefix + MoneyUtils::FormatNumber(viewData_->count));
  if (viewData_->icon && hierarchy_->Icon)
    context_->GetSharedObject<IconsManager>()->AssignIcon(viewData_->icon, *hierarchy_->Icon);
}

void UILabelIconBonusSlot::InitSingleBonus(const BonusEntry* bonus) {
  if (!bonus) return;
  const DisplayRoll roll = RollForDisplay(*context_, *bonus);
  if (!roll.all.empty()) Init(roll.all.front());
}

void UILabelIconBonusSlot::SetSecondLabel(const std::string& text) {
  if (!hierarchy_->SecondLabel) return;
  hierarchy_->SecondLabel->SetText(text);
  hierarchy_->SecondLabel->Object().SetActive(true);
}

void UILabelIconBonusSlot::SetActive(bool active) { hierarchy_->SetActive(active); }

bool UILabelIconBonusSlot::IsActive() const { return hierarchy_->Object().ActiveSelf(); }

namespace {

/// The roller beside the player model, where the commands that grant rolls find it too: one made
/// in a level would be a second of a kind.
BonusRoll& Roller(Context& context) {
  if (const Ref<BonusRoll> roll = context.TryGetSharedObject<BonusRoll>()) return *roll;
  Context* home = &context;
  while (home->Parent() && home->Parent()->TryGetSharedObject<ISharedModelManager>())
    home = home->Parent();
  return *home->GetSharedObject<BonusRoll>();
}

}  // namespace

DisplayRoll RollForDisplay(Context& context, const BonusEntry& bonus) {
  DisplayRoll roll{.all = Roller(context).RollItems(bonus)};
  for (const auto& item : roll.all) {
    if (item && GetViewData(*item)) roll.shown.push_back(item);
  }
  return roll;
}

std::shared_ptr<ItemViewData> GetViewData(const ItemModel& item) {
  return item.bonusItemEntry ? item.Utils().GetViewData(item) : nullptr;
}

namespace {

/// The currency of a slot that shows an amount of one; 0 for any other slot.
int32_t ShownCurrency(const UILabelIconBonusSlot& slot) {
  if (!slot.IsActive() || !slot.ViewData()) return 0;
  const ItemModel& item = *slot.Item();
  const auto view = item.Utils().GetViewController(item);
  if (!dynamic_cast<MoneyBonusElementViewController*>(view.get())) return 0;
  return MoneyBonusElementModelController::GetMainEntry(item).Id();
}

}  // namespace

bool SendSlotsFlyingIcons(Context& context,
                          const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& slots,
                          Action callback) {
  bool raised = false;
  for (const auto& slot : slots) {
    const int32_t currency = ShownCurrency(*slot);
    if (currency == 0) continue;
    LabelIconHierarchy& view = slot->Hierarchy();
    const engine::Vec3 start =
        view.Icon ? view.Icon->Object().Position() : view.Object().Position();
    FlyingIconsGlobalEvent::moneyType = currency;
    FlyingIconsGlobalEvent::args = {.count = slot->ViewData()->count,
                                    .startPosition = {start.x, start.y},
                                    .callback = raised ? Action() : std::move(callback)};
    raised = true;
    context.events.Invoke<FlyingIconsGlobalEvent>();
  }
  return raised;
}

}  // namespace zavudu
