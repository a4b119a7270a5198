#pragma once

namespace zavudu {

/// Developer switches of the battle, in the order the console lists them.
struct ZavuduDeveloperSettings {
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool loadTemplates = false;
  /// Logs every hit of each player shot ray.
  static inline bool logRaycast = false;
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool hiRezShadows = false;
  /// Level scenes load by name alone, without their biome's bundle.
  static inline bool skipBioms = false;
  /// Every hit takes 100000 times its damage and removes every shield at once.
  static inline bool megaDamage = false;
  /// Mobs have one round of ammunition.
  static inline bool oneAmmo = false;
  /// The player's gun never fires and the aim is never dropped, so the scope can be looked at.
  static inline bool lockAim = false;
  /// Every hit takes 0.01.
  static inline bool microDamage = false;
  /// The player is safe from enemy fire for a tenth of a second after a hit, not the scene's time.
  static inline bool noSafeTime = false;
  /// The spawn clock runs eleven times as fast.
  static inline bool fastSpawn = false;
};

}  // namespace zavudu
