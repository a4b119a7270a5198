#include "cook/check/table_rules.h"

#include <span>

#include "cook/check/rows.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/text/strings.h"

namespace zavudu::cook {
namespace {

/// The tables that the game reads as their row with id 1, and the atlases, whose row 1 is the
/// default atlas.
constexpr std::string_view kSettingsTables[] = {"sprite_atlases",
                                                "collision_fx_settings",
                                                "common_ads_settings",
                                                "mob_graphics_settings",
                                                "player_energy_settings",
                                                "three_chests",
                                                "universal_statistics_settings",
                                                "zavudu_audio_settings",
                                                "zavudu_shared_settings",
                                                "zavudu_shooting_settings",
                                                "zavudu_ui_settings"};

/// The stat whose default is a mob's size.
constexpr int32_t kSizeStat = 18;

/// An absent column reads 0, and an effect or a placed sprite of scale 0 shows nothing.
void CheckScales(CookedData& data) {
  for (const std::string_view table : {"effects", "sprite_transform", "interactive_sprite"}) {
    ForEachRow(data, table, [&](const AuthoredRow& row) {
      if (!row.source.Find("scale"))
        data.problems.Add(row.source, "\"scale\" is missing, and an absent scale reads 0");
    });
  }
}

void CheckSettingsRows(CookedData& data) {
  for (const std::string_view table : kSettingsTables) {
    const AuthoredTable* found = FindTable(data.tables, table);
    if (!found || found->rows.empty()) continue;
    if (std::ranges::none_of(found->rows, [](const AuthoredRow& row) { return row.id == 1; }))
      data.problems.Add(found->rows.front().source,
                        fmt::format("\"{}\" is read as its row 1, which it lacks", table));
  }
}

void CheckBonusItemType(CookedData& data) {
  ForEachRow(data, "bonus_element_type", [&](const AuthoredRow& row) {
    const engine::DataNode* title = row.cooked.Find("tech_title");
    const engine::DataNode* group = row.cooked.Find("group_on_receive");
    if (title && title->AsText() == "item" && group && group->AsInteger() != 0)
      data.problems.Add(row.source, "the bonus element type \"item\" must have group_on_receive 0");
  });
}

void CheckSizeStat(CookedData& data) {
  ForEachRow(data, "game_stats", [&](const AuthoredRow& row) {
    if (row.id != kSizeStat) return;
    const engine::DataNode* value = row.cooked.Find("default_value");
    if (!value || value->AsFloat() != 1)
      data.problems.Add(row.source, "the size stat 18 must default to 1");
  });
}

/// Sprite rows give their vectors as texts of numbers separated by ";", and a text with too few
/// numbers, or one that does not parse, reads as the zero vector: the sprite lands at the origin,
/// unturned, or at scale zero.
void CheckVectorTexts(CookedData& data) {
  struct Column {
    std::string_view name;
    size_t numbers;
  };
  static constexpr Column kPlaced[] = {{"position", 3}, {"rotation", 3}, {"scale", 3},
                                       {"pivot", 2},    {"size", 2},     {"slice", 4}};
  static constexpr Column kValue[] = {{"value", 3}};
  const auto check = [&](std::string_view table, std::span<const Column> columns) {
    ForEachRow(data, table, [&](const AuthoredRow& row) {
      for (const Column& column : columns) {
        const engine::DataNode* value = row.cooked.Find(column.name);
        if (!value) continue;
        const std::string text = value->IsText() ? value->AsText() : "";
        engine::Vec4 read;
        if (Split(text, ';').size() < column.numbers || !Vector3Utils::TryParse4(text, read))
          data.problems.Add(row.source,
                            fmt::format("\"{}\" needs {} numbers, or it reads as the zero vector",
                                        column.name, column.numbers));
      }
    });
  };
  for (const std::string_view table : {"sprite_transform", "interactive_sprite", "ammo_widget"})
    check(table, kPlaced);
  check("sprite_reaction", kValue);
}

/// A group refuses to overlap the same source only when it avoids overlaps at all; alone, the
/// same-source flag lets every clip start on top of the last.
void CheckSoundGroups(CookedData& data) {
  ForEachRow(data, "sound_groups", [&](const AuthoredRow& row) {
    if (Number(row, "same_source_avoidance") == 1 && Number(row, "avoid_overlay") != 1)
      data.problems.Add(row.source,
                        "\"same_source_avoidance\" does nothing without \"avoid_overlay\"");
  });
}

/// Energy comes back one unit every 3600 / speed seconds: a speed of 0 or less gives no interval,
/// and the restore is made for at most 7200 an hour.
void CheckEnergySpeed(CookedData& data) {
  ForEachRow(data, "player_energy_settings", [&](const AuthoredRow& row) {
    const engine::DataNode* speed = row.cooked.Find("energy_restore_speed");
    const double perHour = speed ? speed->AsNumber() : 0;
    if (perHour <= 0 || perHour > 7200)
      data.problems.Add(row.source, "\"energy_restore_speed\" must be above 0 and at most 7200");
  });
}

}  // namespace

void CheckRows(CookedData& data) {
  CheckScales(data);
  CheckSettingsRows(data);
  CheckBonusItemType(data);
  CheckSizeStat(data);
  CheckEnergySpeed(data);
  CheckVectorTexts(data);
  CheckSoundGroups(data);
}

}  // namespace zavudu::cook
