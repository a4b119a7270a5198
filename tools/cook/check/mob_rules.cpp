#include "cook/check/mob_rules.h"

#include "cook/package/conversion.h"
#include "cook/package/scope.h"
#include "cook/tables/authored_tables.h"
#include "engine/physics/collider.h"
#include "engine/templates/template.h"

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

/// A rig with colliders must have one on the head bone itself, or no hit is a head shot.
void CheckHeadCollider(const Scope& scope, const std::string& path, engine::SceneObject& root,
                       Problems& problems) {
  engine::SceneObject* head = root.Find(kHead);
  if (!head || root.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include).empty())
    return;
  if (head->GetComponents<engine::Collider>().empty())
    problems.lines.push_back(
        PlaceError(scope, path, fmt::format("the head collider must sit on \"{}\" itself", kHead)));
}

}  // namespace

void CheckMobs(CookedData& data) {
  CheckRootMotion(data);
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
