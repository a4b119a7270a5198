/*
 * Turns a mob row and a seed into concrete mob data, and also paints meshes and classifies rows.
 * GenerateMobData draws a set member for its additions, then hands the same generator to
 * ApplyMobSettingsToData and on to GetRandomItemsFromSet. The draws form one sequence, so adding,
 * dropping or reordering one changes what a given seed yields. SetColorScheme stands apart and
 * works on the vertex colours of an object in the scene.
 */
#include "gameplay/mobs/mobs_utils.h"

#include <map>

#include "assets/tables/graphics_tables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/numbers/xor_random.h"
#include "gameplay/mobs/mob_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu::MobsUtils {

namespace {

constexpr int32_t kWeaponSlot = 2;

/// A uniform index, the generator's next value modulo the count.
size_t PickIndex(XorRandom& random, size_t count) {
  // A count of 0 would divide by zero, so callers pass only lists with at least one member. A next
  // value of 17 with 5 members picks index 2.
  return static_cast<size_t>(random.Next()) % count;
}

/// Six or eight hexadecimal digits, maybe after a "#".
std::optional<engine::Color32> ParseSchemeColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // The length is that of the digits alone: "FF8800" and "#FF8800" both pass, "F80" does not.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  const auto color = engine::Color::FromHex("#" + std::string(text));
  return color ? std::optional<engine::Color32>(*color) : std::nullopt;
}

bool InRigSlot(const ItemEntry& item) {
  const auto slot = item.Slot.Entry();
  return slot && slot->Rig;
}

}  // namespace

RowRef<MobsSetMobsEntry> GetMobFromSet(const MobsSetsEntry& set, XorRandom& random) {
  const auto& members = set.Mobs.Items();
  if (members.empty()) return nullptr;
  return members[PickIndex(random, members.size())];
}

RowRef<ZavuduMobsEntry> GetBaseMob(const RowRef<ZavuduMobsEntry>& row, int32_t seed) {
  if (!row) return nullptr;
  const auto set = row->MobsSet.Entry();
  if (!set || set->Mobs.NullOrEmpty()) return row;
  XorRandom random(seed);
  const auto member = GetMobFromSet(*set, random);
  return member ? member->ZavuduMob.Entry() : row;
}

std::optional<MobData> GenerateMobData(const RowRef<ZavuduMobsEntry>& row, int32_t seed) {
  if (!row) return std::nullopt;
  MobData data;
  XorRandom random(seed);
  data.entry = row;
  // Drawn with the fixed seed 1, so the base mob is the same for every placement of the row; the
  // additions below follow the mob's own seed.
  data.baseEntry = GetBaseMob(row, 1);
  RowRef<MobsAdditionsEntry> additions = row->MobAdditions.Entry();
  // A row with a set does not fall back on its own additions: an empty set leaves none.
  if (const auto set = row->MobsSet.Entry()) {
    const auto member = GetMobFromSet(*set, random);
    additions = member ? member->MobAdditions.Entry() : nullptr;
  }
  if (additions) ApplyMobSettingsToData(data, *additions, random);
  return data;
}

void ApplyMobSettingsToData(MobData& data, const MobsAdditionsEntry& additions, XorRandom& random) {
  data.avatarEntry = additions.AvatarAngles.Entry();
  data.ignorePlayerInvulnerability = additions.IgnoreInvulnerability;
  const auto set = additions.ItemsSet.Entry();
  if (!set) return;
  // Both optionals are filled as soon as there is an items set, so an empty list means that
  // nothing was drawn and no list means that there was no set.
  data.generatedItems.emplace();
  data.assetColors.emplace();
  std::vector<RowRef<ItemEntry>> baseItems;
  if (data.baseEntry)
    for (const auto& item : data.baseEntry->Items) baseItems.push_back(item);
  for (const auto& row : GetRandomItemsFromSet(*set, random, baseItems)) {
    const auto item = row->Item.Entry();
    data.generatedItems->push_back(item);
    const auto model = item ? item->ModelId.Entry() : nullptr;
    // Keyed by bundle path: of two items with the same model, the later scheme wins.
    if (!row->ColorScheme.empty() && model && !model->Bundle.empty())
      (*data.assetColors)[model->GetFullBundlePath()] = row->ColorScheme;
  }
}

std::vector<RowRef<ItemsSetItemsEntry>> GetRandomItemsFromSet(
    const ItemsSetsEntry& set, XorRandom& random, const std::vector<RowRef<ItemEntry>>& baseItems) {
  // Slots the base items already fill; nothing is drawn for them.
  std::vector<int32_t> taken;
  RowRef<ItemEntry> rig;
  for (const auto& item : baseItems) {
    if (!item || item->Slot.Id() == 0) continue;
    taken.push_back(item->Slot.Id());
    if (InRigSlot(*item)) rig = item;
  }
  std::vector<RowRef<ItemsSetItemsEntry>> result;
  // The rig is drawn before the rest because its item type decides which weapons qualify. Its slot
  // then counts as taken, so the loop below cannot draw a second one.
  if (!rig) {
    std::vector<RowRef<ItemsSetItemsEntry>> candidates;
    for (const auto& row : set.Items)
      if (row && row->Item && InRigSlot(*row->Item)) candidates.push_back(row);
    if (!candidates.empty()) {
      const auto pick = candidates[PickIndex(random, candidates.size())];
      result.push_back(pick);
      rig = pick->Item.Entry();
      taken.push_back(rig->Slot.Id());
    }
  }
  // A rig of type 3 admits only weapons of type 3; with no rig at all, only weapons of type 0
  // qualify.
  const int32_t weaponType = rig ? rig->ItemType.Id() : 0;
  // Keeps slots in the order they first appear in the set, which fixes the order of the draws.
  // Rows in slots 7, 4, 7 draw for 7 and then 4, where walking the map would start with 4.
  std::vector<int32_t> order;
  std::map<int32_t, std::vector<RowRef<ItemsSetItemsEntry>>> groups;
  for (const auto& row : set.Items) {
    const auto item = row ? row->Item.Entry() : nullptr;
    if (!item || item->Slot.Id() == 0) continue;
    const int32_t slot = item->Slot.Id();
    if (std::ranges::find(taken, slot) != taken.end()) continue;
    if (slot == kWeaponSlot && item->ItemType.Id() != weaponType) continue;
    if (!groups.contains(slot)) order.push_back(slot);
    groups[slot].push_back(row);
  }
  for (int32_t slot : order) {
    const auto& group = groups[slot];
    result.push_back(group[PickIndex(random, group.size())]);
  }
  return result;
}

std::string GetRandomScheme(const std::string& schemes, XorRandom& random) {
  std::vector<std::string> parts;
  std::string part;
  // The added space closes the last part, which would otherwise be lost. A "\r\n" yields an empty
  // part between its two characters, and that is skipped.
  for (char c : schemes + " ") {
    if (c == ' ' || c == '\n' || c == '\r') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  // Returns before drawing, so an empty text does not advance the generator.
  if (parts.empty()) return {};
  return parts[PickIndex(random, parts.size())];
}

void SetColorScheme(engine::SceneObject& object, const std::string& scheme) {
  std::vector<std::optional<engine::Color32>> palette;
  size_t start = 0;
  while (start <= scheme.size()) {
    const size_t end = std::min(scheme.find(';', start), scheme.size());
    // An unreadable entry stays as a gap, so later colours keep their index: "FF0000;;00FF00" has
    // colours at 0 and 2 and none at 1.
    palette.push_back(ParseSchemeColor(std::string_view(scheme).substr(start, end - start)));
    start = end + 1;
  }
  for (engine::MeshRenderer* renderer :
       object.GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
    if (!renderer->GetMesh()) continue;
    std::vector<engine::Color32> colors = renderer->GetMesh()->colors;
    if (colors.empty()) continue;
    // The blue channel is both index and colour: with "FF0000;00FF00" a vertex of blue 1 turns
    // green, and its blue becomes 0. Each vertex must therefore be painted once only.
    for (engine::Color32& color : colors)
      if (color.b < palette.size() && palette[color.b]) color = *palette[color.b];
    renderer->SetVertexColors(std::move(colors));
  }
}

void SeparateHatFromMob(MobController& mob, engine::Vec3 direction) { mob.SeparateHat(direction); }

// A row without a type is no target here, whereas MobsManager counts a mob without one.
bool IsLevelTarget(const ZavuduMobsEntry& row) {
  const auto type = row.MobType.Entry();
  return type && !type->Optional;
}

bool IsUniqueMob(const ZavuduMobsEntry& row) {
  const auto type = row.MobType.Entry();
  return type && type->LevelBoss;
}

}  // namespace zavudu::MobsUtils
