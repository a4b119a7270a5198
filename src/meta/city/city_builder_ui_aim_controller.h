#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "tables/row_types.h"

namespace zavudu {

class AutoRaycaster;
class CityBuilderModel;
class CityIncomeViewController;
class IconsManager;
class ShootingCameraController;
class UIManager;
struct MoneySharedModel;
struct UiMoneyValidWidget;

/// What a shot at the thing under the crosshair would do in a city, told by a small widget beside
/// the scope: build (with or without bricks), collect the income (or not), or leave. It also puts
/// the scope in the city's sight and tells the auto-raycaster whether the aim is on a useful
/// target. It tells nothing while a shot would not fire (the scope still rising, the gun between
/// shots or reloading). A level-context service made by the city controller.
class CityBuilderUiAimController final : public SharedObjectWithDisposeFlagCheck {
 public:
  enum class WidgetState : int32_t {
    Undefined = 0,
    Idle = 1,
    BuildEnough = 2,
    BuildInsufficient = 3,
    Collect = 4,
    CollectEmpty = 5,
    Leave = 6
  };

  /// Hides the widget in use and shows the next of the scene's widgets, round their list. Nothing
  /// when the scene has none.
  void SelectBuildMoneyWidget();
  WidgetState State() const { return currentState_; }
  WidgetState GetState(int32_t mobId) const;
  void ApplyState(WidgetState state);

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void InitAim();
  /// Puts the city's sight on the scope for the rest of the level.
  void ApplyCitySight();
  void Update();
  void ShowIcon(const RowRef<MoneyEntry>& money);

  static constexpr size_t kHits = 10;

  Ref<ShootingCameraController> cameraController_;
  WidgetState currentState_ = WidgetState::Undefined;
  Ref<IconsManager> iconsManager_;
  Ref<CityIncomeViewController> incomeViewController_;
  Ref<CityBuilderModel> model_;
  std::shared_ptr<MoneySharedModel> moneyModel_;
  Ref<UiMoneyValidWidget> moneyWidget_;
  std::vector<Ref<UiMoneyValidWidget>> moneyWidgets_;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
  Ref<UIManager> uiManager_;
  size_t widgetIndex_ = 0;
  Ref<AutoRaycaster> autoRaycaster_;
};

}  // namespace zavudu
