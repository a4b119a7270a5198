/*
 * Keeps one money widget per currency and decides which of them show. Callers and event handlers
 * write state ids to layers in `layerUtility_`, which calls back `ApplyState`; that hides the
 * known views and shows those the state lists, making missing ones through `TryGetWidget`. Amounts
 * move separately, by `Update` calls that carry what `heldBack_` keeps off. `widgets_` holds this
 * controller's widgets, while `hierarchy_->widgets` holds views that may predate it, so the two
 * maps can differ.
 */
#include "shop/header/ui_header_resources_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/templates/template.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_states_utils.h"
#include "model/money/money_shared_helper.h"
#include "shop/header/ui_flying_icons_controller.h"
#include "shop/header/ui_header_resource_widget_controller.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/game_state_tables.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/popup_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

// `widgets` is not registered here, since `AddWidget` fills it at run time.
void UIHeaderResourcesHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("PopupTemplate", PopupTemplate);
  fields.Add("Template", Template);
  fields.Add("Container", Container);
}

UIHeaderResourcesController::UIHeaderResourcesController() = default;
UIHeaderResourcesController::~UIHeaderResourcesController() = default;

std::string UIHeaderResourcesController::ElementId() const { return UiUiElement::HeaderMoney; }

void UIHeaderResourcesController::OnInit() {
  SubscribeEvents();
  // Without a template of its own the bar leaves the shared manager's template as it was.
  if (hierarchy_->PopupTemplate)
    GetSharedObject<PopupManager>()->Template = hierarchy_->PopupTemplate;
  UpdateWidgets(0);
  // A screen shown before the bar, such as a wave's result, may already have named its state.
  const int32_t named = layerUtility_.Get(HudLayer::ByGameMode);
  SetState(named != 0 ? named : StartingState.Id(), HudLayer::ByGameMode);
  // A window that opened before the first show still names its state.
  HandleWindows();
}

// These events carry their data in static fields, so the handlers take no arguments and read the
// values as they stand when they run.
void UIHeaderResourcesController::SubscribeEvents() {
  auto& bus = context->events;
  AddDisposable(bus.Subscribe<MoneyChangedGlobalEvent>(this, &Self::HandleMoneyChanged));
  AddDisposable(bus.Subscribe<UpdateHeaderResourceGlobalEvent>(this, &Self::HandleUpdateResource));
  AddDisposable(bus.Subscribe<FlyingIconsGlobalEvent>(this, &Self::HandleFlyingIcons));
  AddDisposable(bus.Subscribe<AutoUpdateResourcesGlobalEvent>(this, &Self::HandleAutoUpdate));
  AddDisposable(bus.Subscribe<GlobalWindowsEvent>(this, &Self::HandleWindows));
  AddDisposable(bus.Subscribe<PlayerDetectedByEnemies>(this, &Self::HandlePlayerDetected));
}

void UIHeaderResourcesController::SetState(ContentLink<HeaderResourcesStateEntry> state,
                                           HudLayer layer) {
  layerUtility_.Set(layer, state.Id());
}

// Turning it off leaves the shown amounts as they are; they then move only through direct updates,
// such as `HandleUpdateResource`.
void UIHeaderResourcesController::SetAutoUpdate(bool value) {
  autoUpdate_ = value;
  if (autoUpdate_) UpdateWidgets(0);
}

void UIHeaderResourcesController::UpdateWidgets(float duration) {
  for (auto& [id, widget] : widgets_) {
    // The hold goes along with each refresh; an update that passed 0 here would reveal a reward
    // before its claim.
    if (widget) widget->Update(duration, HeldBack(id));
  }
}

void UIHeaderResourcesController::HoldBack(int32_t moneyId, int32_t amount) {
  // Stored before the lookup, so that a widget made by `TryGetWidget` starts with the hold
  // applied. A second hold replaces the first instead of adding to it: 50 and then 30 leaves 30
  // held back.
  heldBack_[moneyId] = amount;
  if (const auto widget = TryGetWidget(moneyId)) widget->Update(0, amount);
}

void UIHeaderResourcesController::ReleaseHold(int32_t moneyId) {
  heldBack_.erase(moneyId);
  // Looks in `widgets_` directly, so that ending a hold never makes a widget. The 0 fits the entry
  // just erased.
  if (const auto* widget = widgets_.Find(moneyId); widget && *widget) (*widget)->Update(1, 0);
}

int32_t UIHeaderResourcesController::HeldBack(int32_t moneyId) const {
  const auto found = heldBack_.find(moneyId);
  return found == heldBack_.end() ? 0 : found->second;
}

// Runs from `layerUtility_`, and from `AddWidget` to reapply the current state. An id without a
// row falls back to `StartingState`; if that has no row either, the bar stays as it was.
void UIHeaderResourcesController::ApplyState(int32_t id) {
  const std::shared_ptr<Content> content = context->FindContent();
  RowRef<HeaderResourcesStateEntry> state =
      content ? content->Get<HeaderResourcesStateEntry>(id) : nullptr;
  if (!state && content) state = content->Get<HeaderResourcesStateEntry>(StartingState.Id());
  if (!state) return;
  // Set before the loop below, because `AddWidget` reapplies `currentState_` while this call is
  // still running.
  currentState_ = state;
  // Goes over the views rather than `widgets_`, so that those left by an earlier level are hidden
  // too, even before they have a controller here.
  for (const auto& [moneyId, view] : hierarchy_->widgets) {
    if (view) view->SetActive(false);
  }
  const auto& elements = state->HeaderResourcesElement.Items();
  // A state that lists nothing hides the whole bar and keeps the previous auto-update setting.
  if (elements.empty()) return;
  SetAutoUpdate(state->AutoUpdate);
  for (const RowRef<HeaderResourcesElementEntry>& element : elements) {
    // This may re-enter `ApplyState` through `AddWidget`. The nesting ends because a new widget is
    // stored before the state is reapplied: with currencies 1, 2 and 3 all unmade, the outer pass
    // makes 1, the pass inside it finds 1 and makes 2, the next makes 3, and the last finds all
    // three.
    const Ref<ResourceWidgetController> widget = TryGetWidget(element->Money.Id());
    if (!widget) continue;
    widget->SetActive(true);
    widget->SetButtonActive(element->AddButton);
  }
  // `SetAutoUpdate` above reached only the widgets that existed then; this also fills those made
  // in the loop.
  if (autoUpdate_) UpdateWidgets(0);
}

// Tries this controller's own widget, then a view kept from an earlier level, which gets a new
// controller, and last a new view. An entry whose view is null counts as having none, and
// `AddWidget` overwrites it.
Ref<ResourceWidgetController> UIHeaderResourcesController::TryGetWidget(int32_t moneyId) {
  if (const auto* own = widgets_.Find(moneyId); own && *own) return *own;
  const auto kept = hierarchy_->widgets.find(moneyId);
  if (kept == hierarchy_->widgets.end() || !kept->second) return AddWidget(moneyId);
  auto widget =
      std::make_unique<UIHeaderResourceWidgetController>(*kept->second, *context, moneyId);
  // Taken before the move, which leaves `widget` empty.
  const Ref<ResourceWidgetController> made = widget.get();
  widgets_.Set(moneyId, AddDisposable(std::move(widget)));
  // The view still shows what an earlier level left; of this one only what is held back is to come.
  made->Update(0, HeldBack(moneyId));
  return made;
}

Ref<ResourceWidgetController> UIHeaderResourcesController::FindWidget(int32_t moneyId) const {
  const auto* own = widgets_.Find(moneyId);
  return own ? Ref<ResourceWidgetController>(*own) : nullptr;
}

Ref<ResourceWidgetController> UIHeaderResourcesController::AddWidget(int32_t moneyId) {
  const std::shared_ptr<Content> content = context->FindContent();
  // Checked before anything is stored, so a currency without a row leaves no trace in either map
  // and does not re-enter `ApplyState`.
  if (!content || !content->Get<MoneyEntry>(moneyId) || !hierarchy_->Template) return nullptr;
  ResourceWidgetHierarchy& view =
      engine::Instantiate(*hierarchy_->Template, hierarchy_->Container.Get());
  view.Object().SetActive(true);
  // Both maps must have the new widget before `ApplyState` runs below; otherwise its lookup would
  // come back here and make another.
  hierarchy_->widgets[moneyId] = &view;
  auto widget = std::make_unique<UIHeaderResourceWidgetController>(view, *context, moneyId);
  const Ref<ResourceWidgetController> made = widget.get();
  widgets_.Set(moneyId, AddDisposable(std::move(widget)));
  // The new view was switched on above, whether or not the state lists its currency. Reapplying
  // the state hides it if it does not belong.
  if (currentState_) ApplyState(currentState_->Id);
  SortWidgets();
  // With auto-update off, a widget that already has a nonzero value keeps it, and the amount waits
  // for its own update.
  if (autoUpdate_ || made->CurrentValue() == 0) made->Update(0, HeldBack(moneyId));
  return made;
}

void UIHeaderResourcesController::SortWidgets() {
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  for (const RowRef<MoneyEntry>& money : content->GetSorted<MoneyEntry>()) {
    const auto found = hierarchy_->widgets.find(money->Id);
    if (found == hierarchy_->widgets.end() || !found->second) continue;
    // The row's `Sort` is itself the sibling index, not just a key to order by.
    found->second->Object().SetSiblingIndex(money->Sort);
    // Only the width changes: a `WidgetWidth` of 180 turns a 120 by 40 view into 180 by 40. Zero
    // or less keeps the view's own width.
    if (money->WidgetWidth > 0) {
      engine::RectTransform& rect = found->second->Rect();
      rect.SetSizeDelta({static_cast<float>(money->WidgetWidth), rect.SizeDelta().y});
    }
  }
}

void UIHeaderResourcesController::HandleMoneyChanged() {
  // A change that comes while the bar is inactive is not queued; the amount catches up at the next
  // update.
  if (IsActive() && autoUpdate_) UpdateWidgets(1);
}

void UIHeaderResourcesController::HandleUpdateResource() {
  const int32_t id = UpdateHeaderResourceGlobalEvent::id;
  // Ignores `autoUpdate_`, since the event asks for this one currency by id.
  if (const auto widget = TryGetWidget(id)) widget->Update(1, HeldBack(id));
}

void UIHeaderResourcesController::HandleFlyingIcons() {
  const auto ui = GetSharedObject<UIManager>();
  const auto icons = ui->TryGetElement<UIFlyingIconsController>(UiUiElement::FlyingIcons);
  // Without the icons element or a widget the event is dropped whole, and the amount is not
  // counted up here either.
  if (!icons) return;
  const auto widget = TryGetWidget(FlyingIconsGlobalEvent::moneyType);
  if (!widget) return;
  icons->Send(*widget, FlyingIconsGlobalEvent::args);
  widget->Update(1, HeldBack(FlyingIconsGlobalEvent::moneyType));
}

void UIHeaderResourcesController::HandleAutoUpdate() {
  SetAutoUpdate(AutoUpdateResourcesGlobalEvent::autoUpdate);
}

void UIHeaderResourcesController::HandleWindows() {
  const std::shared_ptr<Content> content = context->FindContent();
  const RowRef<WindowsEntry> window =
      content ? content->Get<WindowsEntry>(GlobalWindowsEvent::currentWindow) : nullptr;
  // A window without a row writes 0, the value that `OnInit` takes for no state, so the previous
  // window's state does not linger on this layer.
  layerUtility_.Set(HudLayer::ByWindow, window ? window->ResourcesState.Id() : 0);
}

void UIHeaderResourcesController::HandlePlayerDetected() {
  const std::shared_ptr<Content> content = context->FindContent();
  const auto scene = TryGetSharedObject<LevelSceneController>();
  if (!content || !scene) return;
  const auto state = content->Get<GameStateEntry>(static_cast<int32_t>(scene->levelArgs.type));
  const auto hud =
      state ? GetHudFromGameState(*context, *state, GameStateMoment::Playing) : nullptr;
  // If the scene, the row or its hud is missing, the layer keeps the state it had.
  if (hud) layerUtility_.Set(HudLayer::ByGameMode, hud->ResourcesState.Id());
}

}  // namespace zavudu
