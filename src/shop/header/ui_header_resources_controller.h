#pragma once

#include <map>
#include <memory>

#include "content/rows/row_ref.h"
#include "foundation/collections/ordered_map.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/layer_utility.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class ResourceWidgetController;
class UIHeaderResourceWidgetController;
struct ResourceWidgetHierarchy;
struct UIPopupHierarchy;

/// The rows of "header_resources_state" that code sets.
struct HeaderResourcesStateEnum {
  enum : int32_t {
    None = 0,
    Common = 1,
    StageEnter = 2,
    WaveEnter = 3,
    WaveLose = 4,
    CampaignMain = 5,
    ChooseHero = 6,
    WaveWin = 7,
    StageWin00StageChange = 8
  };
};

/// The header's money bar. `widgets` keeps, across levels, the widget view made for each currency.
struct UIHeaderResourcesHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIPopupHierarchy> PopupTemplate;
  Ref<ResourceWidgetHierarchy> Template;
  Ref<engine::SceneObject> Container;
  std::map<int32_t, Ref<ResourceWidgetHierarchy>> widgets;
};

/// One money widget per currency that the winning header-resources state lists ("HEADER_MONEY").
/// The states come on the HUD layers: `ByScenario` (an offer's own), `ByWindow` (the open
/// window's) and `ByGameMode` (the level's). While auto-update is off, the amounts wait for flying
/// icons instead of following every change of money.
class UIHeaderResourcesController final : public UIElementControllerOf<UIHeaderResourcesHierarchy> {
 public:
  UIHeaderResourcesController();
  ~UIHeaderResourcesController() override;

  std::string ElementId() const override;

  void SetState(ContentLink<HeaderResourcesStateEntry> state, HudLayer layer);
  void SetState(int32_t stateId) { SetState(stateId, HudLayer::ByGameMode); }
  void ClearState(HudLayer layer) { layerUtility_.Clear(layer); }
  bool AutoUpdate() const { return autoUpdate_; }
  /// Turning it on shows every amount at once.
  void SetAutoUpdate(bool value);
  /// Made on demand; null when the currency has no money row.
  Ref<ResourceWidgetController> TryGetWidget(int32_t moneyId);
  /// The widget that this bar has made for the currency; null when none, and never makes one.
  Ref<ResourceWidgetController> FindWidget(int32_t moneyId) const;
  void UpdateWidgets(float duration);
  /// Shows the currency's amount less `amount` until `ReleaseHold`: a won wave's reward is in the
  /// purse as its result opens, and the bar counts it up only as the claim flies it. Icons that fly
  /// meanwhile (a chest's) count up only what they bring.
  void HoldBack(int32_t moneyId, int32_t amount);
  /// Ends the hold; the widget counts on to the player's amount.
  void ReleaseHold(int32_t moneyId);

  /// Applied when no layer names a state.
  ContentLink<HeaderResourcesStateEntry> StartingState;
  RowRef<HeaderResourcesStateEntry> CurrentState() const { return currentState_; }

 protected:
  void OnInit() override;

 private:
  using Self = UIHeaderResourcesController;

  void SubscribeEvents();
  void ApplyState(int32_t id);
  Ref<ResourceWidgetController> AddWidget(int32_t moneyId);
  void SortWidgets();
  void HandleMoneyChanged();
  void HandleUpdateResource();
  void HandleFlyingIcons();
  void HandleAutoUpdate();
  void HandleWindows();
  void HandlePlayerDetected();
  /// What `HoldBack` keeps off the currency's widget; 0 once released.
  int32_t HeldBack(int32_t moneyId) const;

  bool autoUpdate_ = true;
  std::map<int32_t, int32_t> heldBack_;
  RowRef<HeaderResourcesStateEntry> currentState_;
  /// Owned as disposables.
  OrderedMap<int32_t, Ref<UIHeaderResourceWidgetController>> widgets_;
  LayerUtility layerUtility_{{this, &Self::ApplyState}};
};

}  // namespace zavudu
