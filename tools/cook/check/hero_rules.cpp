/*
 * Finds the playable heroes and tests their portraits and upgrade steps. Chapters lead to mob sets
 * and sets to mobs; each such mob is tested with its own steps and the shared settings. Settings
 * and steps are kept as pointers to rows, so the tables must not change while the check runs; it
 * adds only problems.
 */
#include "cook/check/hero_rules.h"

#include <map>
#include <set>

#include "cook/check/rows.h"

namespace zavudu::cook {
namespace {

/// The mobs of the sets that chapters play with.
std::set<int64_t> Heroes(const CookedData& data) {
  std::set<int64_t> sets;
  ForEachRow(data, "chapters", [&](const AuthoredRow& row) { sets.insert(Number(row, "heroes")); });
  std::set<int64_t> heroes;
  ForEachRow(data, "mobs_set_mobs", [&](const AuthoredRow& row) {
    if (sets.contains(Number(row, "parent_set"))) heroes.insert(Number(row, "zavudu_mob"));
  });
  return heroes;
}

const AuthoredRow* SharedSettings(const CookedData& data) {
  const AuthoredRow* settings = nullptr;
  ForEachRow(data, "zavudu_shared_settings", [&](const AuthoredRow& row) {
    if (row.id == 1) settings = &row;
  });
  return settings;
}

void CheckPath(CookedData& data, const AuthoredRow& hero,
               const std::vector<const AuthoredRow*>& steps, const AuthoredRow* settings) {
  // Without settings row 1 there is no default hero and no fallback money, so both are false.
  const bool isDefault = settings && Number(*settings, "default_hero") == hero.id;
  const bool hasMoney = settings && Number(*settings, "mob_upgrade_money") != 0;
  int64_t level = 0;
  for (const AuthoredRow* step : steps) {
    // Levels 1, 2, 4, 5 give one problem: at 4 the count expects 3 and names it, then `level` is
    // set to 4, so 5 fits again.
    if (Number(*step, "level") != ++level)
      data.problems.Add(step->source, fmt::format("the step of level {} is missing", level));
    level = Number(*step, "level");
    if (Number(*step, "price") <= 0 && !(level == 1 && isDefault))
      data.problems.Add(step->source, fmt::format("level {} of the hero comes for nothing", level));
    if (Number(*step, "money") == 0 && !hasMoney)
      data.problems.Add(step->source,
                        "the step names no money, and the shared settings no "
                        "\"mob_upgrade_money\"");
  }
}

}  // namespace

void CheckHeroes(CookedData& data) {
  const std::set<int64_t> heroes = Heroes(data);
  const AuthoredRow* settings = SharedSettings(data);
  std::map<int64_t, std::vector<const AuthoredRow*>> steps;
  ForEachRow(data, "zavudu_mob_levels",
             [&](const AuthoredRow& row) { steps[Number(row, "mob")].push_back(&row); });
  ForEachRow(data, "zavudu_mobs", [&](const AuthoredRow& row) {
    if (!heroes.contains(row.id)) return;
    Require(data, row, {"portrait", "portrait_icon"}, "a playable hero shows his face");
    std::vector<const AuthoredRow*>& path = steps[row.id];
    // The order is by row id, not by level: steps listed as level 2, then 1, give two problems,
    // first for level 1 and then for level 3.
    std::ranges::stable_sort(path, {}, [](const AuthoredRow* step) { return step->id; });
    CheckPath(data, row, path, settings);
  });
}

}  // namespace zavudu::cook
