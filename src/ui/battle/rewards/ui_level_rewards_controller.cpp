#include "ui/battle/rewards/ui_level_rewards_controller.h"

#include <algorithm>

#include "assets/sprites/icons_sprite_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "shop/header/ui_header_resources_controller.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// Seconds of the count-down and of the widgets' count-up.
constexpr float kCountSeconds = 1;

int32_t SortOf(const MoneyValue& money) { return money.Entry() ? money.Entry()->Sort : 0; }

}  // namespace

UILevelRewardsController::UILevelRewardsController(std::vector<Ref<engine::Text>> texts,
                                                   Context& context)
    : hierarchy_(std::move(texts)), context_(context) {
  for (const auto& [type, money] :
       context.GetSharedObject<LevelRewardsManager>()->GetLevelReward().Values)
    Rewards.push_back(money);
  std::stable_sort(Rewards.begin(), Rewards.end(),
                   [](const MoneyValue& a, const MoneyValue& b) { return SortOf(a) < SortOf(b); });
  ShowTexts();
  HoldBackInHeader();
  AddDisposable(Action(this, [this] { engine::tween::Kill(countTween_); }));
}

void UILevelRewardsController::HoldBackInHeader() {
  // The rewards are in the purse already: the bar shows them only as they fly to it.
  const auto ui = context_.TryGetSharedObject<UIManager>();
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  if (!header || !ui->TryGetElement<UIElementController>(UiUiElement::FlyingIcons)) return;
  for (size_t i = 0; i < hierarchy_.size() && i < Rewards.size(); ++i) {
    if (!hierarchy_[i]) continue;
    if (!header->TryGetWidget(Rewards[i].Type())) break;
    header->HoldBack(Rewards[i].Type(), Rewards[i].Value);
  }
}

UILevelRewardsController::UILevelRewardsController(const Ref<engine::Text>& text, Context& context)
    : UILevelRewardsController(std::vector<Ref<engine::Text>>{text}, context) {}

void UILevelRewardsController::ShowTexts() {
  const auto icons = context_.GetSharedObject<IconsSpriteManager>();
  for (size_t i = 0; i < hierarchy_.size(); ++i) {
    const bool shown = i < Rewards.size();
    const RowRef<MoneyEntry>& currency = shown ? Rewards[i].Entry() : nullptr;
    iconSprite_.push_back(currency && currency->Icon ? icons->GetIconSprite(currency->Icon) : "");
    if (!hierarchy_[i]) continue;
    hierarchy_[i]->Object().SetActive(shown);
    if (shown) hierarchy_[i]->SetText(LineOf(Rewards[i].Value, i));
  }
}

std::string UILevelRewardsController::LineOf(int32_t amount, size_t index) const {
  return Format("+{0}{1}", amount, iconSprite_[index]);
}

void UILevelRewardsController::ClaimRewards(Action callback) {
  const auto ui = context_.TryGetSharedObject<UIManager>();
  if (!ui || !ui->TryGetElement<UIElementController>(UiUiElement::HeaderMoney) ||
      !ui->TryGetElement<UIElementController>(UiUiElement::FlyingIcons))
    return SafeInvoke(callback);
  const auto header = ui->TryGetElement<UIHeaderResourcesController>();
  // What the header held back flies now.
  if (header)
    for (const MoneyValue& reward : Rewards) header->ReleaseHold(reward.Type());
  bool counting = false;
  for (size_t i = 0; i < hierarchy_.size() && i < Rewards.size(); ++i) {
    if (!hierarchy_[i]) continue;
    // A currency that the header does not show has nowhere to fly to.
    if (header && !header->TryGetWidget(Rewards[i].Type())) break;
    if (!counting) CountDown();
    counting = true;
    const engine::Text& text = *hierarchy_[i];
    // From the currency's icon, the text's last character.
    const engine::Vec3 start = text.CharacterCount() > 0
                                   ? text.CharacterCenter(text.CharacterCount() - 1)
                                   : text.Object().Position();
    FlyingIconsGlobalEvent::moneyType = Rewards[i].Type();
    FlyingIconsGlobalEvent::args = {.count = Rewards[i].Value,
                                    .startPosition = {start.x, start.y},
                                    .callback = std::exchange(callback, {})};
    context_.events.Invoke<FlyingIconsGlobalEvent>();
  }
  SafeInvoke(callback);
}

void UILevelRewardsController::CountDown() {
  engine::tween::Kill(countTween_);
  countTween_ =
      engine::tween::Float(*this, 1, 0, kCountSeconds, [this](float share) {
        for (size_t i = 0; i < hierarchy_.size() && i < Rewards.size(); ++i) {
          if (hierarchy_[i])
            hierarchy_[i]->SetText(LineOf(static_cast<int32_t>(Rewards[i].Value * share), i));
        }
      }).SetEase(engine::Ease::Linear);
}

}  // namespace zavudu
