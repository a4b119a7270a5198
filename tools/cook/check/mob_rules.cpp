#include "cook/check/mob_rules.h"

#include "cook/check/rows.h"
#include "cook/package/conversion.h"
#include "cook/package/scope.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/template.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu::cook {
namespace {

/// The bone whose own collider makes a hit a head shot.
constexpr std::string_view kHead = "Base HumanHead";

const Scope* FindBundle(const CookedData& data, std::string_view kind, std::string_view name) {
  for (const Scope& scope : data.scopes) {
    if (scope.kind == kind && scope.name == name) return &scope;
  }
  return nullptr;
}

/// Whether a controller of the bundle has a state that travels by running.
bool HasRunState(const Scope& bundle) {
  for (const auto& [path, bytes] : bundle.files) {
    if (!path.ends_with(".controller.json")) continue;
    const engine::DataNode controller = engine::DataNode::Parse(bytes, path);
    const engine::DataNode* states = controller.Find("states");
    if (!states) continue;
    for (const engine::DataNode& state : states->AsMap()) {
      if (state.Key().find("run") != std::string::npos) return true;
    }
  }
  return false;
}

/// Walkers move by root motion alone, so a bundle that runs must say that it carries it.
void CheckRootMotion(CookedData& data) {
  const AuthoredTable* animations = FindTable(data.tables, "animations");
  if (!animations) return;
  for (const AuthoredRow& row : animations->rows) {
    const engine::DataNode* bundle = row.source.Find("bundle");
    const engine::DataNode* rootMotion = row.cooked.Find("root_motion");
    const Scope* scope = bundle ? FindBundle(data, "animations", bundle->AsText()) : nullptr;
    if (!scope || (rootMotion && rootMotion->AsInteger() == 1)) continue;
    data.problems.Try([&] {
      if (HasRunState(*scope))
        data.problems.Add(row.source, "its clips run, so it needs \"root_motion\": 1");
    });
  }
}

/// A rig with colliders must have one on the head bone itself, or no hit is a head shot. A rig
/// carries the bodies of its bones; an outfit worn on it, whose colliders join the rig's bones,
/// carries none and keeps off the head, which only the rig's own collider may mark.
void CheckHeadCollider(const Scope& scope, const std::string& path, engine::SceneObject& root,
                       Problems& problems) {
  engine::SceneObject* head = root.Find(kHead);
  if (!head || root.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include).empty())
    return;
  if (root.GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include).empty()) {
    if (!head->GetComponentsInChildren<engine::Collider>(engine::Inactive::Include).empty())
      problems.lines.push_back(
          PlaceError(scope, path,
                     fmt::format("an outfit's collider on \"{}\" counts as no head shot", kHead)));
    return;
  }
  if (head->GetComponents<engine::Collider>().empty())
    problems.lines.push_back(
        PlaceError(scope, path, fmt::format("the head collider must sit on \"{}\" itself", kHead)));
}

/// The value under `key`, or the type's zero.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, int64_t key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

/// What a mob carries that the checks of its attack read.
struct Arsenal {
  /// The items of each mob, and the projectile effects of each mob and item.
  std::map<int64_t, std::vector<int64_t>> itemsOf;
  std::map<int64_t, int> projectilesOfMob, projectilesOfItem;
  /// The projectile speed, stat 17, that each item adds.
  std::map<int64_t, double> speedOf;
};

Arsenal ReadArsenal(const CookedData& data) {
  int64_t projectileMoment = -1;
  ForEachRow(data, "moments", [&](const AuthoredRow& row) {
    const engine::DataNode* title = row.cooked.Find("tech_title");
    if (title && title->AsText() == "projectile") projectileMoment = row.id;
  });
  std::set<int64_t> projectiles;
  ForEachRow(data, "effects", [&](const AuthoredRow& row) {
    if (Number(row, "moment") == projectileMoment) projectiles.insert(row.id);
  });
  Arsenal arsenal;
  ForEachRow(data, "zavudu_mob_effects", [&](const AuthoredRow& row) {
    arsenal.projectilesOfMob[Number(row, "mob")] += projectiles.contains(Number(row, "effect"));
  });
  ForEachRow(data, "item_fx", [&](const AuthoredRow& row) {
    arsenal.projectilesOfItem[Number(row, "item")] += projectiles.contains(Number(row, "fx"));
  });
  ForEachRow(data, "zavudu_mob_items", [&](const AuthoredRow& row) {
    arsenal.itemsOf[Number(row, "mob")].push_back(Number(row, "item"));
  });
  ForEachRow(data, "item_stats", [&](const AuthoredRow& row) {
    const engine::DataNode* value = row.cooked.Find("value");
    if (Number(row, "stat") == GameStats::ProjectileSpeed && value)
      arsenal.speedOf[Number(row, "item")] += value->AsNumber();
  });
  return arsenal;
}

/// A plain enemy or a boss hurts only through the one projectile that each shot launches, which
/// flies at its projectile speed; without a behaviour it stands still.
void CheckHostileMobs(CookedData& data) {
  const Arsenal arsenal = ReadArsenal(data);
  ForEachRow(data, "zavudu_mobs", [&](const AuthoredRow& row) {
    const int64_t type = Number(row, "mob_type");
    if (type != ZavuduContentMobTypes::Common && type != ZavuduContentMobTypes::Boss) return;
    if (!row.cooked.Find("behavior"))
      data.problems.Add(row.source, "a hostile mob without a \"behavior\" stands still");
    int projectiles = Lookup(arsenal.projectilesOfMob, row.id);
    double speed = 0;
    for (const int64_t item : Lookup(arsenal.itemsOf, row.id)) {
      projectiles += Lookup(arsenal.projectilesOfItem, item);
      speed += Lookup(arsenal.speedOf, item);
    }
    if (projectiles != 1)
      data.problems.Add(row.source, fmt::format("a hostile mob hurts through exactly one "
                                                "\"projectile\" effect, and it has {}",
                                                projectiles));
    if (speed <= 0)
      data.problems.Add(row.source,
                        "its items give it no projectile speed (stat 17), so its "
                        "shots never land");
  });
}

}  // namespace

void CheckMobs(CookedData& data) {
  CheckRootMotion(data);
  CheckHostileMobs(data);
  for (const Scope& scope : data.scopes) {
    if (scope.kind != "item_model") continue;
    ScopeSource source(scope, data.scopes.front());
    for (const auto& [path, bytes] : scope.files) {
      if (!path.ends_with(".object.json") || IsPart(path)) continue;
      try {
        CheckHeadCollider(scope, path, *source.Load<engine::Template>(path)->root, data.problems);
      } catch (const std::exception&) {
        // The load itself is reported with the other assets.
      }
    }
  }
}

}  // namespace zavudu::cook
