/*
 * Runs the tab bar: clicks, badges, locks and the look of the current tab all meet in the shared
 * model's current tab. A click or the back key goes through the same handler, which sets that
 * value; the subscription made at initialisation then redraws the selection, the locks and the tab
 * widths. The notifications provider decides what is locked or badged, and its updates refresh the
 * locks too. The full bar adds icon and highlight tweens, measured from positions recorded at
 * construction and put back on disposal.
 */
#include "meta/menu/ui_main_menu_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/levels/levels_provider.h"
#include "meta/menu/game_states_ui_bridge.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/tab_widths.h"
#include "meta/menu/ui_back_buttons.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

constexpr float kTabTweenSeconds = 0.2f;
constexpr float kRaise = 20;
constexpr float kSelectedScale = 1.1f;

engine::RectTransform& RectOf(engine::Component& part) {
  return engine::RectTransform::OfAuthored(part.Object());
}

}  // namespace

UIMainMenuController::UIMainMenuController(UIMainMenuHierarchy& view, std::string elementId)
    : AbTestedUIElementController(view.Object(), std::move(elementId)), hierarchy_(&view) {
  appearanceTween_ = std::make_unique<PositionTween>(view.Object(), engine::Vec2(0, -255),
                                                     engine::Vec2(0, 0), kTabTweenSeconds);
}

void UIMainMenuController::OnInit() {
  model_ = GetSharedObject<MainUiModel>();
  notificationsProvider_ = GetSharedObject<MainMenuNotificationsProvider>();
  AddDisposable(
      model_->currentTab.ChangedValuedEvent().Subscribe(this, [this](MainUiModel::Tab tab) {
        OnCurrentTabChanged(tab);
        // Must follow the tab change: the full bar's handler paints each label selected or white
        // without asking about locks, and this gives locked labels their own colour back.
        RefreshLocks();
      }));
  for (const Ref<UIMainMenuButtonHierarchy>& button : hierarchy_->buttons) {
    const MainUiModel::Tab tab = button->tab;
    AddButton(button->button, {this, [this, tab] { HandleClick(tab); }});
  }
  AddDisposable(
      notificationsProvider_->OnUpdated.Subscribe(this, &UIMainMenuController::HandleBadge));
  // The subscription above reports only later updates, so the badges that already stand are read
  // once here.
  for (const Ref<UIMainMenuButtonHierarchy>& button : hierarchy_->buttons) {
    if (button->notification) {
      button->notification->SetActive(notificationsProvider_->HasNotification(button->tab));
    }
  }
  OnCurrentTabChanged(model_->currentTab.Value());
}

void UIMainMenuController::OnEnable() { RefreshLocks(); }

void UIMainMenuController::OnUpdate() {
  const MainUiModel::Tab tab = model_->currentTab.Value();
  // The tab is tested first, so the back key is not taken while no tab is open.
  if (tab == MainUiModel::Tab::Nothing || !BackKey::Take()) return;
  HandleClick(StepBackFrom(tab));
}

MainUiModel::Tab UIMainMenuController::StepBackFrom(MainUiModel::Tab tab) {
  // The recorded way back wins over the rule for the town below. It is only read here, not
  // shortened.
  if (!model_->cameFrom.empty()) return model_->cameFrom.back();
  // The town is a level of its own, which stays in play behind a tab opened from it.
  if (tab != MainUiModel::Tab::CityBuilder &&
      GetSharedObject<LevelsProvider>()->LevelType() == GameStateEnum::CityBuilder)
    return MainUiModel::Tab::CityBuilder;
  return MainUiModel::Tab::Nothing;
}

MainUiModel::Tab UIMainMenuController::ShownTab(MainUiModel::Tab tab) {
  if (tab != MainUiModel::Tab::Nothing) return tab;
  const GameModeModel* mode = GetSharedObject<GameStatesUiBridge>()->Current();
  // For example, with no tab open during a level whose mode has the contracts tab, the result is
  // the contracts tab; a mode without a tab leaves it at Nothing.
  return mode && mode->tab ? *mode->tab : tab;
}

void UIMainMenuController::RefreshLocks() {
  // The model is set in OnInit, so a call before that has nothing to draw from and returns.
  if (!model_) return;
  for (const Ref<UIMainMenuButtonHierarchy>& button : hierarchy_->buttons) RefreshLock(*button);
  // Comes after the loop because the widths depend on what the loop sets: each label's text and
  // whether its lock icon is active.
  FitTabWidths(hierarchy_->buttons);
}

void UIMainMenuController::RefreshLock(UIMainMenuButtonHierarchy& button) {
  std::string message;
  std::string requirement;
  const bool locked = notificationsProvider_->IsLocked(button.tab, message, requirement);
  button.icon->SetEnabled(!locked);
  button.lockIcon->SetEnabled(locked);
  // The lock's object also holds what is drawn only while locked: the padlock over its corner.
  button.lockIcon->Object().SetActive(locked);
  button.lockIcon->SetColor(locked ? button.lockedColor : engine::Color::White());
  if (!button.label) return;
  const bool current = ShownTab(model_->currentTab.Value()) == button.tab;
  engine::Color color = current ? button.selectedLabelColor : engine::Color::White();
  // A lock outranks the selection: a locked tab keeps its locked colour even while it is the
  // current one.
  button.label->SetColor(locked ? button.lockedColor : color);
  if (locked) {
    button.label->SetText(requirement);
  } else if (auto* provider = notificationsProvider_->TryGetProvider(button.tab)) {
    // Without a provider for the tab, the label keeps the text it already had.
    button.label->SetText(provider->ButtonTitle());
  }
}

void UIMainMenuController::HandleClick(MainUiModel::Tab tab) {
  std::string message;
  std::string requirement;
  // Asked afresh at the click instead of read from the drawn lock. The back key passes here as
  // well, so it cannot open a locked tab either.
  if (notificationsProvider_->IsLocked(tab, message, requirement)) {
    MessageBroadcaster::ReportInfo(message);
    return;
  }
  // The campaign's tab over the campaign itself is where the player already is: it closes nothing,
  // least of all the chapters map that the stage's first wave waits behind.
  if (tab == MainUiModel::Tab::Nothing && model_->currentTab.Value() == tab &&
      !GetSharedObject<GameStatesUiBridge>()->Current())
    return;
  const Ref<WindowsManager> windows = GetSharedObject<WindowsManager>();
  // Taken before the tab is set, since setting it can already close the window. If window 7 is
  // current both before and after, it is still to be closed; if the number has changed, only the
  // return to the campaign remains.
  const int32_t window = windows->CurrentWindow();
  model_->currentTab.Set(tab);
  if (tab != MainUiModel::Tab::Nothing) return;
  // Leaving a tab closes its window, which gives back the one that it covered (the chapters map):
  // the back step leaves that one open.
  if (windows->CurrentWindow() == window) {
    UIBackButtonController::OnBackButton(*context);
  } else {
    UIBackButtonController::ReturnToCampaign(*context);
  }
}

void UIMainMenuController::HandleBadge(MainUiModel::Tab tab, bool shown) {
  const int index = static_cast<int>(tab);
  // The tab's number serves as the position in the button list, so the list has to follow the
  // order of the tab values. With five buttons 0 to 4 pass, while -1 or 5 returns without
  // refreshing the locks.
  if (index < 0 || index >= static_cast<int>(hierarchy_->buttons.size())) return;
  const Ref<UIMainMenuButtonHierarchy>& button = hierarchy_->buttons[index];
  if (button->notification) button->notification->SetActive(shown);
  // What raised the badge (a level won, money earned) may also have opened a tab.
  RefreshLocks();
}

UIFullMainMenuController::UIFullMainMenuController(UIMainMenuHierarchy& view, std::string elementId)
    : UIMainMenuController(view, std::move(elementId)) {
  for (const Ref<UIMainMenuButtonHierarchy>& button : view.buttons) {
    // Recorded before any tween moves an icon. Targets are computed from these resting positions,
    // so repeated selections do not add up: an icon resting at 10 goes to 30 when selected and
    // back to 10 afterwards.
    initialIconsPositionsY_[button->tab] = RectOf(*button->icon).AnchoredPosition();
  }
}

void UIFullMainMenuController::OnCurrentTabChanged(MainUiModel::Tab tab) {
  namespace tween = engine::tween;
  tab = ShownTab(tab);
  for (const Ref<UIMainMenuButtonHierarchy>& button : hierarchy_->buttons) {
    engine::RectTransform& icon = RectOf(*button->icon);
    // Tweens from an earlier tab change may still be running; they are stopped so that two do not
    // pull the same icon or highlight towards different ends.
    tween::KillAllOf(icon);
    tween::KillAllOf(button->icon->Object());
    if (button->highlight) tween::KillAllOf(*button->highlight);
    const bool selected = button->tab == tab;
    const float y = initialIconsPositionsY_[button->tab].y + (selected ? kRaise : 0);
    tween::AnchoredMove(icon, tween::Axis::Y, y, kTabTweenSeconds).SetEase(engine::Ease::OutBack);
    tween::Scale(button->icon->Object(), selected ? kSelectedScale : 1, kTabTweenSeconds)
        .SetEase(engine::Ease::OutBack);
    if (button->highlight) tween::Fade(*button->highlight, selected ? 1 : 0, kTabTweenSeconds);
    if (button->label) {
      button->label->SetColor(selected ? button->selectedLabelColor : engine::Color::White());
    }
  }
}

void UIFullMainMenuController::OnDispose() {
  UIMainMenuController::OnDispose();
  for (const Ref<UIMainMenuButtonHierarchy>& button : hierarchy_->buttons) {
    if (button->highlight) engine::tween::KillAllOf(*button->highlight);
    if (!button->icon) continue;
    engine::tween::KillAllOf(RectOf(*button->icon));
    engine::tween::KillAllOf(button->icon->Object());
    // Position and scale return to their resting values, because a controller built later on the
    // same view would otherwise record a raised icon as its resting place.
    RectOf(*button->icon).SetAnchoredPosition(initialIconsPositionsY_[button->tab]);
    button->icon->Object().SetLocalScale(engine::Vec3(1));
  }
}

}  // namespace zavudu
