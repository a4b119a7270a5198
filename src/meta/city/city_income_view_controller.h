#pragma once

#include <memory>

#include "core/context/context_instance.h"
#include "meta/city/city_enums.h"
#include "tables/row_types.h"

namespace engine {
class Tween;
}

namespace zavudu {

class CityBuilderModel;
class CityIncomeController;
class CityTargetViewController;
class FileHolder;
class GridStackView;
class MobController;

/// The income bag: its bar shows the collectable income against the cap, a pile of money grows
/// with it, and a shot pays it out. A level-context service made by the city controller.
class CityIncomeViewController final : public SharedObjectWithDisposeFlagCheck {
 public:
  CityIncomeViewController();
  ~CityIncomeViewController() override;

  /// Pays the collectable income out; false when there is nothing to collect. Without a bag only
  /// the payment happens.
  bool TryCollect();
  /// The bag's view; none without a bag in the scene.
  CityTargetViewController* Activator() const { return activator.get(); }
  /// The bag's mob; none without a bag in the scene.
  MobController* Bag() const { return bag_.Get(); }

  std::unique_ptr<CityTargetViewController> activator;
  /// The bag updates and can be collected; off while it pays out.
  bool activatorInteractive = true;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  struct AnimData {
    float viewProgress = 0;
    int32_t income = 0;
    float sliderProgress = 0;
    float t = 0;
  };

  void LoadStack();
  void Instantiate(const std::shared_ptr<FileHolder>& file);
  void BuildStack();
  void Update();
  void HandleHit();
  void SetProgress(float progress);
  void PlayPayOut();
  void ShowPayOut(float t);
  void EndPayOut();
  void FlyIcons(int32_t iconsCount);
  /// The shop's sound for money that has reached the header.
  void PlayFinishSound();

  Ref<GridStackView> view_;
  float viewProgress_ = 0;
  Ref<CityIncomeController> incomeController_;
  float dirtyStep_ = 1;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
  int32_t visualIncome_ = 0;
  Ref<CityBuilderModel> model_;
  AnimData animData_;
  Ref<MobController> bag_;
  Ref<engine::Tween> payOut_;
};

}  // namespace zavudu
