#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ownership.h"
#include "engine/math/shapes.h"
#include "meta/city/building_model.h"

namespace zavudu {

class BuildingConfig;
class CityTargetViewController;
class Context;
class MobController;

/// The rules of one building's target: which state it shows and how it swings when hit.
class BuildingActivatorController final : public Tracked {
 public:
  /// Makes the target's view in building mode; the target never counts as an enemy, and its hinged
  /// parts swing freely.
  BuildingActivatorController(Context& context, MobController& mob, BuildingModel& model);
  ~BuildingActivatorController() override;

  /// Shows the state that the budgets allow: `visible` counts the buildings that may show, `open`
  /// the targets that may be shot. `extra` units are added to the bar.
  void Update(int32_t& visible, int32_t& open, int32_t extra);
  /// With budgets of one each.
  void Update(int32_t extra = 0);
  ActivatorState GetActivatorState() const;
  /// Lighter while the next unit completes a level, so that the shot throws it further.
  void UpdateMass();
  void ResetMass();
  /// The target; none once it is gone.
  MobController* Mob() const { return mob_.Get(); }

  /// The view keeps its state through a level-up.
  bool freeze = false;
  std::unique_ptr<CityTargetViewController> view;

 private:
  void SetMass(float mass);

  Ref<MobController> mob_;
  BuildingModel& model_;
};

/// One building of the city level: its model, its scene config and its target.
class BuildingController final : public Tracked {
 public:
  BuildingController(Context& context, BuildingConfig& config, int32_t index);
  ~BuildingController() override;

  /// Lets the scene show the visual level.
  void UpdateBuilding();
  /// The scene shows a lower level than the units have paid for.
  bool LevelUpReady() const;
  /// Plays the build effect of the current level, and gives the bounds of what that level shows;
  /// none when the level has no view or no renderers.
  std::optional<engine::Bounds> DisplayFx();

  BuildingModel model;
  std::string key;
  std::unique_ptr<BuildingActivatorController> activator;
  Ref<BuildingConfig> config() const { return config_; }

 private:
  std::optional<engine::Bounds> LevelBounds() const;

  Ref<BuildingConfig> config_;
  Ref<Context> context_;
};

}  // namespace zavudu
