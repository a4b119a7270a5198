#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"

namespace zavudu {

class MobController;

/// Adjusts a mob's stats after they are collected.
class IMobStatsConfigurer {
 public:
  virtual ~IMobStatsConfigurer() = default;
  virtual void ApplyStats(MobController& mob) = 0;
};

/// Lets every configurer known to the registry adjust a mob's stats, in registry order. The game
/// registers none; the hook stays for content that needs one. A service of the level context.
class MobStatsCollector final : public SharedObject {
 public:
  void ApplyStats(MobController& mob);

  std::vector<std::unique_ptr<IMobStatsConfigurer>> configurers;

 private:
  void OnInit() override;
};

}  // namespace zavudu
