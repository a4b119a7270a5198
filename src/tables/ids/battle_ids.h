#pragma once

#include <cstdint>

// The ids and tech titles of mobs, weapons and effects that code refers to.

namespace zavudu {

struct ZavuduContentMobTypes {
  /// 8 to 10 are the giants.
  enum : int32_t {
    Hero = 1,
    Common = 2,
    Boss = 3,
    Chicken = 4,
    Wanted = 5,
    Bottle = 6,
    WantedBottle = 7,
    ChickenBig = 11,
    GiantChicken = 12,
    Alien = 13,
    AlienBoss = 14,
    AlienGiant = 15,
  };
};

struct MobTypes {
  enum : int32_t { None = 0, TotalCount = 16 };
};

struct WeaponTypes {
  static constexpr const char* Rifle = "rifle";
  static constexpr const char* Pistols = "pistols";
  static constexpr const char* PistolsSelective = "pistols_selective";
  static constexpr const char* Bow = "bow";
  static constexpr const char* BuilderGun = "builder_gun";
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 6;
};

struct AnchorMode {
  static constexpr const char* AllChildrenByName = "all_children_by_name";
  static constexpr const char* ByAnchorName = "by_anchor_name";
  static constexpr const char* Mixed = "mixed";
  static constexpr const char* PlainParent = "plain_parent";
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 5;
};

struct Moments {
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 15;
};

struct ZavuduGameMainMoments {
  static constexpr const char* Charge = "charge";
  static constexpr const char* Contact = "contact";
  static constexpr const char* Death = "death";
  static constexpr const char* FriendlyFire = "friendly_fire";
  static constexpr const char* Headshot = "headshot";
  static constexpr const char* Hit = "hit";
  static constexpr const char* Miss = "miss";
  static constexpr const char* Projectile = "projectile";
  static constexpr const char* Reload = "reload";
  static constexpr const char* TakingDamage = "taking_damage";
  static constexpr const char* Zoom = "zoom";
};

struct MobGraphicsMoments {
  static constexpr const char* Decomposition = "decomposition";
  static constexpr const char* Spawn = "spawn";
};

struct SurfaceFxMoments {
  static constexpr const char* Collision = "collision";
};

/// The surface of a scene component, used as a row id. It disagrees with `SurfaceType` on glass.
enum class SurfaceTypeEnum : int32_t {
  None = 0,
  Water = 2,
  Concrete = 3,
  Glass = 4,
  Snow = 5,
  Metal = 6,
  Ground = 7,
  Wood = 8,
};
constexpr const char* EnumNames(SurfaceTypeEnum) {
  return "None Water=2 Concrete=3 Glass=4 Snow=5 Metal=6 Ground=7 Wood=8";
}

/// The "surface_type" row that a shot raises for a body that physics moves (a dropped gun, a
/// fence or crate set loose by a shot or a blast), whose effects leave no lasting mark to hang
/// where it was struck.
/// Our own id, in neither `SurfaceTypeEnum` nor `SurfaceType`: no scene component carries it.
inline constexpr int32_t kLooseSurface = 12;

struct SurfaceType {
  enum : int32_t {
    None = 0,
    Water = 2,
    Concrete = 3,
    BuildingTarget = 4,
    Glass = 9,
    TotalCount = 10,
    Rope = 11,
  };
};

/// The projectile of a scene component, used as a row id.
enum class ProjectileTypeEnum : int32_t { None = 0, Bullet = 1 };
constexpr const char* EnumNames(ProjectileTypeEnum) { return "None Bullet"; }

struct ProjectileType {
  enum : int32_t { None = 0, Bullet = 1, Hummer = 3, TotalCount = 3 };
};

}  // namespace zavudu
