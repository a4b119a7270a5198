#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "gameplay/mobs/mob_data.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class MobController;
class XorRandom;

/// The seeded rules by which a placed mob row becomes a concrete mob. The same seed always gives
/// the same mob.
namespace MobsUtils {

/// A member of the row's mob set drawn with `seed`, or the row itself without a set.
RowRef<ZavuduMobsEntry> GetBaseMob(const RowRef<ZavuduMobsEntry>& row, int32_t seed);
/// A random member; none for an empty set.
RowRef<MobsSetMobsEntry> GetMobFromSet(const MobsSetsEntry& set, XorRandom& random);
/// None without a row.
std::optional<MobData> GenerateMobData(const RowRef<ZavuduMobsEntry>& row, int32_t seed);
void ApplyMobSettingsToData(MobData& data, const MobsAdditionsEntry& additions, XorRandom& random);
/// One row per slot, rig first when the base items have no rig.
std::vector<RowRef<ItemsSetItemsEntry>> GetRandomItemsFromSet(
    const ItemsSetsEntry& set, XorRandom& random, const std::vector<RowRef<ItemEntry>>& baseItems);
/// One scheme of a text of schemes separated by line breaks or spaces; empty for none.
std::string GetRandomScheme(const std::string& schemes, XorRandom& random);
/// Paints the meshes under `object` with a scheme of colours separated by ";": a vertex whose
/// colour has blue channel b takes the scheme's colour b, and keeps its colour when b is past
/// the end or that colour cannot be read. The renderers get copies of their meshes.
void SetColorScheme(engine::SceneObject& object, const std::string& scheme);

/// A live mob hit by a shot along `direction` loses its hat, which is thrown off, falls and is
/// hidden with the body later.
void SeparateHatFromMob(MobController& mob, engine::Vec3 direction);

/// The row has a mob type and it is not optional.
bool IsLevelTarget(const ZavuduMobsEntry& row);
/// The row has a mob type and it is a level boss.
bool IsUniqueMob(const ZavuduMobsEntry& row);

}  // namespace MobsUtils

}  // namespace zavudu
