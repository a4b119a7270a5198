#pragma once

#include <cstdint>

// The ids of the table "game_stats".

namespace zavudu {

struct GameStats {
  enum : int32_t {
    None = 0,
    AimingDuration = 1,
    /// The scope's field of view.
    AimingRange = 2,
    Ammo = 3,
    ReloadDuration = 4,
    /// Seconds between shots.
    FireRate = 5,
    RecoilDuration = 6,
    RecoilRange = 7,
    Hp = 8,
    Damage = 9,
    HeadshotMultiplier = 10,
    RunSpeed = 11,
    KineticForce = 12,
    ExplosionForce = 13,
    Radius = 14,
    UpwardsModifier = 15,
    WeightMultiplier = 16,
    ProjectileSpeed = 17,
    Size = 18,
    VisualDamage = 19,
    VisualReloadSpeed = 20,
    VisualAimingSpeed = 21,
    VisualBonusAmmo = 22,
    RifleBonusDamage = 23,
    PistolBonusDamage = 24,
    GatlingBonusDamage = 25,
    RifleBonusAmmo = 26,
    PistolBonusAmmo = 27,
    GatlingGunBonusAmmo = 28,
    BurstSize = 33,
    /// Seconds between the shots of a burst.
    BurstFireRate = 34,
    TotalCount = 35,
  };
};

/// `GameStats` and those that only the battle knows.
struct ZavuduGameMainGameStats : GameStats {
  enum : int32_t {
    /// Each one takes a hit in place of health.
    Shields = 35,
    /// The chance that an enemy picks the hero as its target.
    HeroAggroProb = 36,
  };
};

/// Rows that only hold an icon and a title.
struct ZavuduStatsGameStats {
  enum : int32_t { DamageUi = 29, HpUi = 30, ReloadUi = 31, AmmoUi = 32 };
};

}  // namespace zavudu
