#pragma once

#include <cstdint>

// The ids of level kinds, level rewards and A/B tests that code refers to.

namespace zavudu {

/// The kind of a level.
enum class GameStateEnum : int32_t {
  None = 0,
  Campaign = 1,
  Contract = 2,
  Test = 3,
  CityBuilder = 4
};

struct ZavuduContentGameState {
  enum : int32_t { Campaign = 1, Contract = 2, Test = 3 };
};

struct ZavuduCityBuilderContentGameState {
  enum : int32_t { CityBuilder = 4 };
};

struct LevelRewardTypes {
  /// 10 to 12 pay for the giants.
  enum : int32_t {
    None = 0,
    MobKill = 1,
    BossKill = 2,
    KillBonus = 3,
    HenKill = 4,
    BottleReward = 5,
    WantedBottleReward = 6,
    AlienReward = 7,
    AlienBossReward = 8,
    AlienGiantReward = 9,
    ChickenBigReward = 13,
    ChickenGiantReward = 14,
    WantedReward = 15,
    TotalCount = 16,
  };
};

struct AbTest {
  enum : int32_t { None = 0, NoCityBuilder = 3, LessInterstitialAds = 4, TotalCount = 9 };
};

struct ZavuduContentAbTest {
  enum : int32_t {
    /// Contracts and the city stay locked.
    NoMeta = 8,
    /// An invitation is followed without asking.
    ForcedTransitions = 9,
  };
};

}  // namespace zavudu
