/*
 * Watches the player's energy during a level and asks for changes by command, without writing the
 * amount or the clock itself. A tick each second adds a restore command once the interval since
 * the interact moment has run out, and a start adds a spend command. Changes of the money node
 * come back through an event, which prepares a notice when the stock rises above the maximum; a
 * later tick shows it.
 */
#include "meta/energy/player_energy_controller.h"

#include <utility>

#include "assets/sprites/icons_sprite_manager.h"
#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "engine/loop/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/strings.h"
#include "foundation/time/duration_text.h"
#include "gameplay/states/level_events.h"
#include "meta/energy/energy_commands.h"
#include "meta/money/money_tooltip_provider.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/money_models.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

// Without the settings row this returns before any subscription and leaves the model and the time
// manager unset. The tick, the widget update and the tooltip use them or the row unchecked, so
// they are hooked up only past that return.
void PlayerEnergyController::Initialize() {
  const std::shared_ptr<Content> content = context->FindContent();
  settingsEntry_ = content ? content->GetSettings<PlayerEnergySettingsEntry>() : nullptr;
  manager_ = GetSharedObject<ISharedModelManager>();
  sharedCommandsManager_ = GetSharedObject<ISharedCommandsManager>();
  if (!settingsEntry_) return;
  moneyNode_ = manager_->GetNode<MoneySharedModel>(settingsEntry_->Money.Id());
  model_ = manager_->GetNode<PlayerEnergySharedModel>();
  timeManager_ = GetSharedObject<ITimeManager>();
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &PlayerEnergyController::Tick));
  AddDisposable(
      timeManager_->EachSecondTick.Subscribe(this, &PlayerEnergyController::ShowOverMaxNotice));
  // Taken before the subscription, so that the first change is compared with the real stock:
  // against 0, a drop from 8 to 7 with a maximum of 5 would pass for a rise.
  lastAmount_ = GetEnergyAmount();
  if (moneyNode_) {
    AddDisposable(moneyNode_->ValueChangedEvent().Subscribe(
        this, &PlayerEnergyController::HandleEnergyChanged));
  }
  interval_ = EnergyInterval(settingsEntry_->EnergyRestoreSpeed);
  GetSharedObject<MoneyToolTipProvider>()->SetProvider(settingsEntry_->Money.Id(),
                                                       {this, &PlayerEnergyController::GetTooltip});
  AddDisposable(
      context->events.Subscribe<SceneLoadedEvent>(this, &PlayerEnergyController::UpdateWidget));
  // Comes last because it needs the interval; it claims what fell due while the game was closed
  // without waiting for the first second.
  Tick();
}

void PlayerEnergyController::UpdateWidget() {
  const auto header = TryGetSharedObject<UIManager>();
  const auto bar = header ? header->TryGetElement<UIHeaderResourcesController>() : nullptr;
  const auto widget = bar ? bar->TryGetWidget(settingsEntry_->Money.Id()) : nullptr;
  // A header, bar or widget that is absent is passed over until the next scene load.
  if (!widget) return;
  widget->SetMax(settingsEntry_->EnergyMax);
  widget->spawnDifLabel = true;
  widget->Update(0, 0);
}

void PlayerEnergyController::HandleEnergyChanged() {
  const int32_t amount = GetEnergyAmount();
  const int32_t before = std::exchange(lastAmount_, amount);
  // Only a rise that ends above the maximum counts: with a maximum of 5, going from 4 to 8 reports
  // 3 over 5, while 8 to 7 or 3 to 5 reports nothing.
  if (amount <= before || amount <= settingsEntry_->EnergyMax) return;
  const std::string text = ReplaceAll(UiText("Player_Energy_OverMax"), "%status1%",
                                      std::to_string(amount - settingsEntry_->EnergyMax));
  overMaxNotice_ = ReplaceAll(text, "%status2%", std::to_string(settingsEntry_->EnergyMax));
  overMaxAt_ = engine::time::UnscaledNow();
}

void PlayerEnergyController::ShowOverMaxNotice() {
  if (overMaxNotice_.empty() ||
      engine::time::UnscaledNow() - overMaxAt_ < ResourceWidgetController::kDifLabelSeconds)
    return;
  // Emptying the field here makes the notice come once, though this runs every second.
  std::string notice = std::exchange(overMaxNotice_, {});
  const std::optional<engine::Vec2> spot = NoticeSpot();
  if (!spot) return MessageBroadcaster::ReportInfo(std::move(notice));
  MessageBroadcaster::ReportInfoAt(std::move(notice), *spot, /*elsewhereIfHiding=*/true);
}

std::optional<engine::Vec2> PlayerEnergyController::NoticeSpot() const {
  RowRef<ShopItemsEntry> product;
  const auto ui = TryGetSharedObject<UIManager>();
  const auto shop = ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  if (!shop || !shop->IsActive() || !TryGetEnergyProduct(product)) return std::nullopt;
  const Ref<UIShopInnerItemConstructor> card = shop->TryGetItem(product->Id);
  if (!card) return std::nullopt;
  engine::SceneObject* title = card->Rect().Object().Find("Title");
  const auto* buy =
      card->Rect().Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  if (!title || !buy || !buy->purchaseButton || !buy->purchaseButton->Object().ActiveInHierarchy())
    return std::nullopt;
  const engine::Rect above = engine::RectTransform::Of(*title).WorldRect();
  const engine::Rect below = engine::RectTransform::Of(buy->purchaseButton->Object()).WorldRect();
  // The free strip reaches from the button's top edge to the title's bottom edge, as wide as the
  // button: a button from 100 to 140 and a title starting at 200 give a height of 60 and a centre
  // at 170.
  const engine::Rect room{below.x, below.Max().y, below.width, above.y - below.Max().y};
  const auto* list = buy->Object().GetComponentInParent<engine::ScrollView>();
  const engine::Rect seen = list ? list->Viewport().WorldRect() : room;
  // Both corners must lie in the list's viewport; with a strip scrolled partly out, the notice
  // goes out without a position.
  if (!seen.Contains(room.Min()) || !seen.Contains(room.Max())) return std::nullopt;
  return room.Center();
}

std::string PlayerEnergyController::GetPrice(const std::string& text) const {
  if (!settingsEntry_ || !settingsEntry_->Money) return text;
  const std::string icon =
      GetSharedObject<IconsSpriteManager>()->GetIconSprite(settingsEntry_->Money->Icon);
  return text + " " + icon + " 1";
}

std::optional<std::string> PlayerEnergyController::GetTooltip() const {
  const int32_t amount = GetEnergyAmount();
  if (amount >= settingsEntry_->EnergyMax) return std::nullopt;
  const int32_t next = TimeLeftNext();
  // The first missing unit takes the rest of the running interval, each further one a whole
  // interval: 2 of 5 with 200 seconds left and an interval of 600 gives 200 + 2 * 600 = 1400.
  const int32_t full = next + (settingsEntry_->EnergyMax - amount - 1) * interval_;
  const std::string text =
      ReplaceAll(UiText("Player_Energy_Tooltip"), "%status1%", TimeUtils::GetTimeLeft(next, true));
  return ReplaceAll(text, "%status2%", TimeUtils::GetTimeLeft(full, true));
}

bool PlayerEnergyController::TryGetEnergyProduct(RowRef<ShopItemsEntry>& product) const {
  const RowRef<MoneyEntry> money = settingsEntry_ ? settingsEntry_->Money.Entry() : nullptr;
  const RowRef<ShopItemsEntry> item = money ? money->ShopItem.Entry() : nullptr;
  if (!item) return false;
  // Assigned only once the whole chain of links has resolved, so a failure leaves the caller's
  // value alone.
  product = item;
  return true;
}

int32_t PlayerEnergyController::TimeLeftNext() const {
  return interval_ + model_->InteractMoment() - timeManager_->CurrentTimestamp();
}

void PlayerEnergyController::Tick() {
  // The check against the maximum matters because a restore throws on a full stock. One command is
  // enough after a long absence, as it pays out all whole intervals up to the maximum.
  if (GetEnergyAmount() >= settingsEntry_->EnergyMax || TimeLeftNext() > 0) return;
  UpdateEnergyCommand command;
  command.gain = true;
  sharedCommandsManager_->Add(std::move(command));
}

bool PlayerEnergyController::TryPlay() {
  if (GetEnergyAmount() <= 0) {
    MessageBroadcaster::ReportInfo("#out of energy!");
    return false;
  }
  // A default command has `gain` false, which means spend.
  sharedCommandsManager_->Add(UpdateEnergyCommand());
  return true;
}

bool PlayerEnergyController::CanPlay() const { return !moneyNode_ || moneyNode_->Value() > 0; }

int32_t PlayerEnergyController::GetEnergyAmount() const {
  return moneyNode_ ? moneyNode_->Value() : 0;
}

int32_t PlayerEnergyController::GetEnergyMax() const {
  return settingsEntry_ ? settingsEntry_->EnergyMax : 0;
}

}  // namespace zavudu
