#pragma once

#include <map>

#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "ui/framework/elements/ab_tested_ui_element_controller.h"

namespace zavudu {

class MainMenuNotificationsProvider;

/// The short tab bar ("LEVEL_MENU"), shown only in A/B test 9. A click on a locked tab shows its
/// lock message and changes nothing; the campaign's tab goes back to the campaign, and the phone's
/// back key one step back from another tab (`StepBackFrom`). A campaign battle comes back as it
/// was left; the town, a level of its own, is entered again. The locks are drawn afresh whenever
/// the bar shows, the tab changes or a tab's badge may have changed, so that an open tab is never
/// drawn locked.
class UIMainMenuController : public AbTestedUIElementController {
 public:
  UIMainMenuController(UIMainMenuHierarchy& view, std::string elementId);

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;
  std::optional<int32_t> EnabledAbTestId() const override { return 9; }
  virtual void OnCurrentTabChanged(MainUiModel::Tab) {}
  /// The tab drawn as current for `tab`: while no tab is open, the tab that the level in play
  /// belongs to (a contract's is the contracts tab), else the campaign's.
  MainUiModel::Tab ShownTab(MainUiModel::Tab tab);

  Ref<UIMainMenuHierarchy> hierarchy_;
  Ref<MainUiModel> model_;
  Ref<MainMenuNotificationsProvider> notificationsProvider_;

 private:
  /// Where the back key goes from the open `tab`: the tab that the player came from, the town
  /// from a tab opened over it, and otherwise the campaign.
  MainUiModel::Tab StepBackFrom(MainUiModel::Tab tab);
  void HandleClick(MainUiModel::Tab tab);
  void HandleBadge(MainUiModel::Tab tab, bool shown);
  void RefreshLocks();
  void RefreshLock(UIMainMenuButtonHierarchy& button);
};

/// The tab bar of everyone but A/B test 9 ("FULL_MAIN_MENU"): the current tab's icon rises and
/// grows, and its highlight shows.
class UIFullMainMenuController final : public UIMainMenuController {
 public:
  UIFullMainMenuController(UIMainMenuHierarchy& view, std::string elementId);

 protected:
  std::optional<int32_t> EnabledAbTestId() const override { return std::nullopt; }
  std::optional<int32_t> DisabledAbTestId() const override { return 9; }
  void OnCurrentTabChanged(MainUiModel::Tab tab) override;
  void OnDispose() override;

 private:
  std::map<MainUiModel::Tab, engine::Vec2> initialIconsPositionsY_;
};

}  // namespace zavudu
