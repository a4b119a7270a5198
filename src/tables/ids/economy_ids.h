/*
 * Names the numeric ids and string keys by which code refers to currencies, items and slots. One
 * id space can be spread over several structs, so look through all of them before taking a new
 * value.
 */
#pragma once

#include <cstdint>

// The ids of currencies, items and slots that code refers to.

namespace zavudu {

// With the two structs below, ids 0 to 6 are all taken (`Bucks` 2, `Crystals` 3, `Tickets` 5),
// which gives the count of 7.
struct Money {
  enum : int32_t { None = 0, TestMoney = 1, Hummer = 4, Token = 6, TotalCount = 7 };
};

struct ZavuduRewardsContentMoney {
  enum : int32_t { Bucks = 2, Crystals = 3, Tickets = 5 };
};

// The same id as `Money::Hummer`; the two must stay equal.
struct ZavuduCityBuilderContentMoney {
  enum : int32_t { Hummer = 4 };
};

struct ItemPresenceType {
  enum : int32_t {
    None = 0,
    /// Owned, and not a default item.
    PlayerOwns = 1,
    OpenNotOwns = 2,
    NotOpen = 3,
    PlayerOwnsIncludeDefault = 4,
    TotalCount = 5,
  };
};

struct ItemTypes {
  enum : int32_t { None = 0, TotalCount = 7 };
};

struct ZavuduContentItemTypes {
  enum : int32_t { Rifle = 1, Pistols = 2, MachineGun = 3, Skins = 4, Masks = 5, Bows = 6 };
};

// The structs below name slots 2, 4 and 8 of the same id space.
struct Slots {
  enum : int32_t { None = 0, Skin = 3, Hat = 5, Body = 6, TotalCount = 6 };
};

struct ZavuduInventorySlots {
  enum : int32_t { Weapon = 2 };
};

struct ZavuduGameMainSlots {
  enum : int32_t { Mask = 4, WeaponHands = 8 };
};

// Numbered differently from `ZavuduContentItemTypes`: pistols are 1 here and 2 there, rifles the
// reverse, and bows have no tab. Convert by name, not by a cast.
enum class InventoryTabEnum : int32_t {
  None = 0,
  Pistols = 1,
  Rifles = 2,
  MachineGuns = 3,
  Skins = 4,
  Masks = 5,
};

struct InventoryBonusElementType {
  static constexpr const char* Item = "item";
};

struct ConditionTypes {
  static constexpr const char* None = "None";
};

}  // namespace zavudu
