/*
 * Turns the level's reward batches into text lines and later sends those lines flying to the
 * header. The constructor sorts the rewards, puts them on the texts and holds the same amounts
 * back in the header. `Multiply` may then raise the amounts, and `ClaimRewards` releases the hold,
 * starts the count-down and raises one flying-icons event per line that can fly. These steps share
 * `lines_`, which keeps the full amounts even while the texts count down, so `Multiply` has to
 * come before the claim.
 */
#include "ui/battle/rewards/ui_level_rewards_controller.h"

#include <algorithm>
#include <map>

#include "assets/sprites/icons_sprite_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "foundation/numbers/saturating.h"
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

// Money without a table entry sorts as 0, so it lands ahead of currencies with a positive `Sort`.
int32_t SortOf(const MoneyValue& money) { return money.Entry() ? money.Entry()->Sort : 0; }

std::vector<MoneyValue> ValuesOf(const MoneyBatch& batch) {
  std::vector<MoneyValue> values;
  for (const auto& [type, money] : batch.Values) values.push_back(money);
  // Stable, so currencies with an equal `Sort` keep the order in which the batch lists them.
  std::stable_sort(values.begin(), values.end(),
                   [](const MoneyValue& a, const MoneyValue& b) { return SortOf(a) < SortOf(b); });
  return values;
}

std::string LineOf(int32_t amount, const std::string& icon) {
  return Format("+{0}{1}", amount, icon);
}

}  // namespace

UILevelRewardsController::UILevelRewardsController(std::vector<Ref<engine::Text>> texts,
                                                   Context& context,
                                                   std::vector<Ref<engine::Text>> fixedTexts)
    : context_(context) {
  LevelRewardsManager& rewards = *context.GetSharedObject<LevelRewardsManager>();
  Rewards = ValuesOf(rewards.GetLevelReward());
  // Both conditions count: with texts for the fixed reward but nothing in it, the whole reward
  // goes on the main texts.
  fixedApart_ = !fixedTexts.empty() && !rewards.GetFixedReward().Values.empty();
  if (fixedApart_) {
    ShowLines(texts, ValuesOf(rewards.GetCollectedReward()));
    ShowLines(fixedTexts, ValuesOf(rewards.GetFixedReward()));
  } else {
    ShowLines(texts, Rewards);
    // An empty list hides the fixed texts, which would otherwise stay on screen with whatever they
    // held.
    ShowLines(fixedTexts, {});
  }
  // Comes after `ShowLines`, because the held amounts are summed from `lines_`.
  HoldBackInHeader();
  // The count-down's callback captures `this`, so the tween must not outlive the controller.
  AddDisposable(Action(this, [this] { engine::tween::Kill(countTween_); }));
}

UILevelRewardsController::UILevelRewardsController(const Ref<engine::Text>& text, Context& context)
    : UILevelRewardsController(std::vector<Ref<engine::Text>>{text}, context) {}

// Appends to `lines_`, so a second call adds to the first one's lines. Text i takes reward i:
// three rewards on two texts leave the third without a line, and it is then neither held back nor
// flown. A null text still uses up its reward, in a line that has no text to show.
void UILevelRewardsController::ShowLines(const std::vector<Ref<engine::Text>>& texts,
                                         std::vector<MoneyValue> rewards) {
  const auto icons = context_.GetSharedObject<IconsSpriteManager>();
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool shown = i < rewards.size();
    if (texts[i]) texts[i]->Object().SetActive(shown);
    if (!shown) continue;
    const RowRef<MoneyEntry>& currency = rewards[i].Entry();
    Line& line = lines_.emplace_back(Line{.text = texts[i], .reward = rewards[i]});
    if (currency && currency->Icon) line.icon = icons->GetIconSprite(currency->Icon);
    if (line.text) line.text->SetText(LineOf(line.reward.Value, line.icon));
  }
}

void UILevelRewardsController::HoldBackInHeader() {
  // The rewards are in the purse already: the bar shows them only as they fly to it.
  const auto ui = context_.TryGetSharedObject<UIManager>();
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  if (!header || !ui->TryGetElement<UIElementController>(UiUiElement::FlyingIcons)) return;
  // A currency on two lines is held back by both.
  std::map<int32_t, int32_t> held;
  // Sums by currency before calling the header: 100 on a main text and 20 of the same currency on
  // a fixed one make a single hold of 120. Lines without a text or a header widget are left out,
  // as `ClaimRewards` does not fly them.
  for (const Line& line : lines_) {
    if (line.text && header->TryGetWidget(line.reward.Type()))
      held[line.reward.Type()] += line.reward.Value;
  }
  for (const auto& [type, amount] : held) header->HoldBack(type, amount);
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
  for (const Line& line : lines_) {
    if (!line.text) continue;
    // A currency that the header does not show has nowhere to fly to.
    if (header && !header->TryGetWidget(line.reward.Type())) continue;
    // Started once, by the first line that flies, yet it counts down the texts of all lines
    // together.
    if (!counting) CountDown();
    counting = true;
    const engine::Text& text = *line.text;
    // From the currency's icon, the text's last character.
    const engine::Vec3 start = text.CharacterCount() > 0
                                   ? text.CharacterCenter(text.CharacterCount() - 1)
                                   : text.Object().Position();
    // The event carries its data in static fields, so they are filled anew before each `Invoke`.
    FlyingIconsGlobalEvent::moneyType = line.reward.Type();
    // The exchange gives the callback to the first flight and leaves an empty one behind. With two
    // flights the second gets the empty one; with none, the callback is still here for the call
    // after the loop.
    FlyingIconsGlobalEvent::args = {.count = line.reward.Value,
                                    .startPosition = {start.x, start.y},
                                    .callback = std::exchange(callback, {})};
    context_.events.Invoke<FlyingIconsGlobalEvent>();
  }
  SafeInvoke(callback);
}

void UILevelRewardsController::Multiply(int32_t times) {
  if (times <= 1) return;
  for (Line& line : lines_) {
    // Lines hold copies of the rewards, so they and `Rewards` are scaled separately and must stay
    // in step. With `times` 3, a line of 100 becomes 300; a product too large for the type stops
    // at its limit instead of wrapping.
    line.reward.Value = SaturatingMultiply(line.reward.Value, times);
    if (line.text) line.text->SetText(LineOf(line.reward.Value, line.icon));
  }
  for (MoneyValue& reward : Rewards) reward.Value = SaturatingMultiply(reward.Value, times);
  // Passes the header the new totals, not the difference: 300 in that example, not 200.
  HoldBackInHeader();
}

// The share runs from 1 to 0 and the cast drops fractions: 25 at share 0.5 shows as 12.
// `reward.Value` itself is not changed, so flights started meanwhile carry the full amount.
void UILevelRewardsController::CountDown() {
  engine::tween::Kill(countTween_);
  countTween_ =
      engine::tween::Float(*this, 1, 0, kCountSeconds, [this](float share) {
        for (const Line& line : lines_) {
          if (line.text)
            line.text->SetText(LineOf(static_cast<int32_t>(line.reward.Value * share), line.icon));
        }
      }).SetEase(engine::Ease::Linear);
}

}  // namespace zavudu
