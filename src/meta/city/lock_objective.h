#pragma once

#include "core/ownership.h"
#include "gameplay/mobs/level_objective.h"

namespace zavudu {

/// An objective that is never done, so that a city level is never won by its objectives.
class LockObjective final : public Tracked, public ILevelObjective {
 public:
  bool Boss() const override { return false; }
  bool ObjectiveDone() const override { return objectiveDone_; }
  const Action& ObjectiveDoneChanged() const override { return objectiveDoneChanged_; }
  void SetObjectiveDoneChanged(Action handler) override {
    objectiveDoneChanged_ = std::move(handler);
  }
  int32_t GroupType() const override { return 0; }
  int32_t Sort() const override { return 0; }
  MobSide Side() const override { return static_cast<MobSide>(0); }
  RowRef<SpritesEntry> TryGetIcon() const override { return nullptr; }
  float Progress() const override { return 0; }

 private:
  bool objectiveDone_ = false;
  Action objectiveDoneChanged_;
};

}  // namespace zavudu
