/*
 * Shows one currency amount and walks the displayed number towards the player's real one. Update()
 * only records a goal and a duration; Tick(), run on the engine's update event, takes up that
 * goal, refreshes visibility, floats the difference and either jumps or starts a tween. The
 * displayed number is kept in the view, so the tween, the label and the next comparison work on
 * the same field. Visibility has two levels: SetActive() switches the whole widget, UpdateState()
 * the content inside it.
 */
#include "ui/battle/money/resource_widget.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/money_tables.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

void ResourceWidgetHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("content", content);
  fields.Add("Icon", Icon);
  fields.Add("ValueLabel", ValueLabel);
  fields.Add("AddButton", AddButton);
  fields.Add("InfoButton", InfoButton);
  fields.Add("popupAnchor", popupAnchor);
  fields.Add("currentValue", currentValue);
}

ResourceWidgetController::ResourceWidgetController(ResourceWidgetHierarchy& view, Context& context,
                                                   ContentLink<MoneyEntry> money)
    : hierarchy(view), moneyId_(money.Id()) {
  sharedModelManager_ = context.GetSharedObject<ISharedModelManager>();
  const std::shared_ptr<Content> content = context.FindContent();
  // Without a content store or a matching row moneyType_ is null: no icon is assigned and
  // UpdateState() hides the content, while the label still works from the number kept in the view.
  moneyType_ = content ? content->Get<MoneyEntry>(moneyId_) : nullptr;
  AddDisposable(context.events.Subscribe<EngineUpdateEvent>(this, &ResourceWidgetController::Tick));
  if (moneyType_ && moneyType_->Icon && hierarchy->Icon)
    context.GetSharedObject<IconsManager>()->AssignIcon(moneyType_->Icon, *hierarchy->Icon);
  UpdateLabel();
}

// The offset is capped at the amount owned: 30 owned with an offset of 50 gives 30 - min(50, 30) =
// 0. A negative amount has a cap of 0, so -5 with an offset of 10 stays -5.
void ResourceWidgetController::Update(float duration, int32_t offset) {
  const int32_t value = MoneyUtils::GetValue(*sharedModelManager_, moneyId_);
  // What is held back of an amount already partly spent never shows as less than nothing.
  nextValue_ = value - std::min(offset, std::max(value, 0));
  // A request still pending is not compared again. Its goal is overwritten even if it is back at
  // the number shown, and Tick() then finds a difference of 0 and floats nothing.
  if (!dirty_) {
    // During a count the number shown is an in-between one. With 100 counting to 150 and 120 on
    // screen, another Update() for 150 is a change again, and Tick() counts on from 120.
    dirty_ = nextValue_ != CurrentValue();
    if (!dirty_) {
      nextDuration_ = 0;
      return;
    }
  }
  nextDuration_ = std::max(nextDuration_, duration);
}

void ResourceWidgetController::SetMax(int32_t max) {
  max_ = max;
  UpdateLabel();
}

void ResourceWidgetController::SetActive(bool active) {
  hierarchy->SetActive(active);
  UpdateState();
}

void ResourceWidgetController::SetButtonActive(bool active) {
  if (hierarchy->AddButton) hierarchy->AddButton->Object().SetActive(active);
}

void ResourceWidgetController::UpdateState() {
  if (!hierarchy->content) return;
  const auto money = MoneyUtils::TryGetMoney(*sharedModelManager_, moneyId_);
  // isActive_ is set only here and starts false. Until this has run with a content object present,
  // Tick() shows new values at once and floats no label.
  isActive_ = moneyType_ && money && !(money->Virgin() && moneyType_->HideBeforeReceive);
  hierarchy->content->SetActive(isActive_);
}

void ResourceWidgetController::SetIndex(int32_t index) {
  hierarchy->Object().SetSiblingIndex(index);
}

void ResourceWidgetController::SetWidth(float width) {
  engine::RectTransform& rect = hierarchy->Rect();
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}

bool ResourceWidgetController::Counting() const {
  // dirty_ covers the gap between Update() and the next Tick(), when no tween runs for the request
  // yet.
  return dirty_ || engine::tween::IsPlaying(tween_);
}

engine::UiImage* ResourceWidgetController::Icon() const { return hierarchy->Icon.Get(); }

void ResourceWidgetController::Tick() {
  if (!dirty_) return;
  dirty_ = false;
  // Must come before the isActive_ tests below, so that a first receipt reveals the widget and
  // already counts and floats in the same tick.
  if (hierarchy->content && !hierarchy->content->ActiveSelf()) UpdateState();
  const int32_t difference = nextValue_ - CurrentValue();
  if (spawnDifLabel && difference != 0 && isActive_) SpawnDifLabel(difference);
  if (nextDuration_ == 0 || !isActive_) {
    ShowNow(nextValue_);
  } else {
    // Two counts alive together would both write the displayed number.
    KillTween();
    tweenValue_ = nextValue_;
    tween_ = engine::tween::Int(*this, CurrentValue(), tweenValue_, nextDuration_,
                                [this](int64_t value) {
                                  SetCurrentValue(static_cast<int32_t>(value));
                                  UpdateLabel();
                                });
  }
  nextDuration_ = 0;
}

void ResourceWidgetController::SpawnDifLabel(int32_t difference) const {
  const bool gain = difference > 0;
  const engine::Vec3 at = hierarchy->Object().Position();
  MessageBroadcaster::ReportMessage(
      {.position = engine::Vec2(at.x, at.y),
       .fontSize = hierarchy->ValueLabel ? hierarchy->ValueLabel->FontSize() : 0,
       .color = gain ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1),
       .move = engine::Vec2(0, 5),
       .duration = kDifLabelSeconds,
       .Message = (gain ? "+" : "") + std::to_string(difference)});
}

void ResourceWidgetController::ShowNow(int32_t value) {
  // A count still running would end on its older goal.
  KillTween();
  SetCurrentValue(value);
  UpdateLabel();
}

void ResourceWidgetController::KillTween() {
  if (tween_) tween_->Kill();
  tween_ = nullptr;
}

void ResourceWidgetController::UpdateLabel() {
  if (!hierarchy->ValueLabel) return;
  engine::Text& label = *hierarchy->ValueLabel;
  const std::string value = MoneyUtils::FormatNumber(CurrentValue());
  // Without a maximum only the text is set and the label's colour is left alone. With a maximum of
  // 10, an amount of 3 reads "3/10" in white and 0 reads "0/10" in red.
  if (max_ == 0) return label.SetText(value);
  label.SetText(value + "/" + std::to_string(max_));
  label.SetColor(CurrentValue() <= 0 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

}  // namespace zavudu
