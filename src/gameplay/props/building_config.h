#pragma once

#include <string>
#include <vector>

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace zavudu {

class MobConfig;

/// One level of a city building: `objects` are shown from this level on, `current` only at it.
struct BuildingLevelConfig {
  void Fields(engine::FieldList& fields);
  /// Shows or hides the lists for a building at `level`, where this entry is level `index`.
  void Apply(int32_t index, int32_t level) const;

  std::vector<Ref<engine::SceneObject>> objects;
  std::vector<Ref<engine::SceneObject>> current;

  /// While set, each object that appears plays its first animator's "build" state. The city
  /// builder sets it when it levels a building up.
  static inline bool enableAnimation = false;
};

/// A city building: its level, the mob that stands for it and what each level shows.
class BuildingConfig final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  /// Shows the objects of `level`.
  void UpdateView() const;
  /// By `order`, then by object name (byte order); negative when this one comes first.
  int CompareTo(const BuildingConfig& other) const;

  int32_t order = 0;
  int32_t level = 0;
  Ref<MobConfig> activator;
  std::vector<BuildingLevelConfig> levels;
};

}  // namespace zavudu
