#pragma once

// How a level's services meet its context. `CreateContextGameState` pushes a child of "Permanent"
// for each level; `LevelLoadingGameState` fills it, in a fixed order, with the player mob holder,
// the input manager, the actions bus, the sounds bridge, the level rewards manager, a timer
// service, the level scenes and effects scene managers, the aiming controller, the level scene
// controller, the win/lose tracker, the city-builder tab controller, a UI manager, a windows
// manager, the offers window bridge, the zavudu sound bridge and the shooting-controllers
// aggregator; then it creates every registered `ILevelContextObject`. Disposing the context
// (`ClearContextGameState`) disposes all of them, children first.
//
// The services themselves belong to several folders, so `app` wires them through `ILevelWiring`,
// the one registered implementation of which the level states call. A folder whose service must
// simply exist in every level registers it under `ILevelContextObject` instead.

#include <memory>

#include "core/ownership.h"
#include "model/levels/level_args.h"
#include "model/money/money_batch.h"

namespace zavudu {

/// A service made in every level context after the level's own services, in registry order.
class ILevelContextObject {
 public:
  virtual ~ILevelContextObject() = default;
};

class Context;

/// What level loading asks of the services of other folders. Each call works in the level context.
class ILevelWiring {
 public:
  virtual ~ILevelWiring() = default;
  /// Registers the level's own services, in the order above.
  virtual void RegisterServices(Context& level) = 0;
  /// Applies what the level asks of them: a `maxMob` above 0 becomes the enemy limit.
  virtual void ApplyLevel(Context& level, const LevelArgs& args) = 0;
  /// Creates the level's screens under the main UI view and registers them with its UI manager.
  virtual void RegisterUI(Context& level, const LevelArgs& args) = 0;
  virtual void SetCollisionEffects(Context& level, bool enabled) = 0;
  /// Loads the level's scene, then calls `done`.
  virtual void LoadScene(Context& level, const LevelArgs& args, Action done) = 0;
  /// Once the scene is in: the cameras, the camera drag input, the run-to-point controller and the
  /// subscription controller.
  virtual void RegisterSceneServices(Context& level) = 0;
  /// Makes the header money element start on the header-resources state `stateId`; nothing
  /// without the element.
  virtual void SetHeaderStartingState(Context& level, int32_t stateId) = 0;
  /// Shows the header money widget of each currency of `reward` that has one.
  virtual void ShowHeaderWidgets(Context& level, const MoneyBatch& reward) = 0;
  /// Switches collision effects on, starts the mobs and makes sure the damage rules exist.
  virtual void StartLevel(Context& level) = 0;
  /// Presents the offers due at level start.
  virtual void PresentLevelStartOffers(Context& level) = 0;
  /// Plays the shooting controller's death animation.
  virtual void PlayPlayerDeath(Context& level) = 0;
};

/// The registered wiring; null when none is registered (which is reported).
std::unique_ptr<ILevelWiring> MakeLevelWiring(const Context& context);
/// The same, silent: for what a level can go without.
std::unique_ptr<ILevelWiring> FindLevelWiring(const Context& context);

}  // namespace zavudu
