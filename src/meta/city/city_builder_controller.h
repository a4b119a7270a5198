#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"
#include "gameplay/states/level_context.h"
#include "tables/row_types.h"

namespace zavudu {

class BuildingController;
class CityBuilderModel;
class CityBuilderUiController;
class CityCameraController;
class EngineTimer;
class GameStateManager;
class ISharedModelManager;
class MobsManager;
struct CitySharedModel;
struct MobSpawnData;
struct MoneySharedModel;

/// Developer switches of the city.
struct CityBuilderDeveloperSettings {
  /// A hit pays in units until the level changes.
  static inline bool maxInvest = false;
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool debugAnim = false;
};

/// Builds the city of a city level once its scene is in: buildings from their price rows, targets
/// that invest the build currency when shot, the income bag, the train, the scope widget and the
/// header. Made in every level context; it stays inert elsewhere.
class CityBuilderController final : public SharedObjectWithDisposeFlagCheck,
                                    public ILevelContextObject {
 public:
  CityBuilderController();
  ~CityBuilderController() override;

  /// Builds the city; nothing in a scene without buildings.
  void TryActivateBuildings();
  /// Shows the targets that the city's parallelism and the tutorial allow.
  void UpdateActivators();
  /// Shows each building's level and works out the city's state.
  void ApplyLevel();
  /// One unit into `building`, or until its level changes with `maxInvest`.
  void Invest(BuildingController& building);

  /// Developer methods: moves to city `index` and reloads; pays `value` units in from scratch.
  void GotoCity(int32_t index);
  void CityReinvest(int32_t value);

  /// Building order; only those with a target.
  const OrderedMap<const MobSpawnData*, BuildingController*>& Buildings() const {
    return buildings_;
  }

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  bool Prepare();
  void MakeBuildings();
  RowRef<BuildingPriceEntry> GetPriceSafe(size_t index) const;
  void ActivateStuff();
  void ActivateMobs();
  void HandleDamage();
  void UpdateMass();
  void HandleMoneyChange();
  void DoInvest(BuildingController& building);
  BuildingController* FindBuilding(const MobSpawnData* spawn) const;

  std::vector<std::unique_ptr<BuildingController>> all_;
  OrderedMap<const MobSpawnData*, BuildingController*> buildings_;
  Ref<ISharedModelManager> modelManager_;
  Ref<GameStateManager> gameStates_;
  RowRef<MoneyEntry> moneyType_;
  Ref<CityCameraController> cameraController_;
  std::shared_ptr<MoneySharedModel> money_;
  Ref<CityBuilderModel> model_;
  std::shared_ptr<CitySharedModel> sharedModel_;
  Ref<CityBuilderUiController> uiController_;
  Ref<MobsManager> mobsManager_;
  std::vector<RowRef<BuildingPriceEntry>> priceRows_;
  Ref<EngineTimer> massTimer_;
};

}  // namespace zavudu
