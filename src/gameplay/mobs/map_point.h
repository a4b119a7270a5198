#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace zavudu {

/// Scene files store these values.
enum class MapPointType : int32_t {
  Player = 0,
  EnemySpawner = 1,
  Cover = 2,
  Exit = 3,
  WayPoint = 4
};
constexpr const char* EnumNames(MapPointType) { return "Player EnemySpawner Cover Exit WayPoint"; }

/// A marked place of a level scene: where the player stands, where an enemy appears, a cover, the
/// exit or a way point.
class MapPoint final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("PointType", PointType); }

  /// For the editor's preview: 1 for a Player point, 2 for an EnemySpawner point, else 0.
  int32_t PreviewMode() const;

  MapPointType PointType = MapPointType::Player;
};

}  // namespace zavudu
