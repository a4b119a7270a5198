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
// A folder whose service must exist in every level registers it under `ILevelContextObject`; one
// that level loading must register at a fixed place registers under `ILevelService` with its
// `sort`, which sets the order among them. Both are created in the level context by
// `context->shared.Add(type.service)`, so each is a `SharedObject` that finds the others lazily.

namespace zavudu {

/// A service made in every level context after the level's own services, in registry order.
class ILevelContextObject {
 public:
  virtual ~ILevelContextObject() = default;
};

/// A service that level loading registers before the level's UI, in `sort` order.
class ILevelService {
 public:
  virtual ~ILevelService() = default;
};

/// Registered in the level context once its scene has loaded, in `sort` order: the cameras, the
/// camera drag input, the run-to-point controller.
class ISceneLoadedService {
 public:
  virtual ~ISceneLoadedService() = default;
};

}  // namespace zavudu
