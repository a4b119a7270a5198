/*
 * Checks level scenes for faults that would load without an error but spoil play. The entry point
 * gathers the mob ids once, then loads each scene file of the "bioms" scopes and hands its root to
 * one function that returns the faults as plain lines. Building checks append to that same list,
 * and the caller adds the scope and path to each line before it joins the data's problems. A fault
 * never stops the checks after it, so one run can name several in a scene.
 */
#include "cook/check/scene_rules.h"

#include "cook/package/conversion.h"
#include "cook/package/scope.h"
#include "cook/tables/authored_tables.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_config.h"
#include "gameplay/props/building_config.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"

namespace zavudu::cook {
namespace {

using engine::Inactive;
using engine::SceneObject;

/// The ids of the mobs that scenes may place; empty while the table has no rows.
std::set<int32_t> MobIds(const CookedData& data) {
  std::set<int32_t> ids;
  if (const AuthoredTable* mobs = FindTable(data.tables, "zavudu_mobs")) {
    for (const AuthoredRow& row : mobs->rows) ids.insert(row.id);
  }
  return ids;
}

/// Whether the object or one below it has an animator that can play `state`.
bool CanPlay(const SceneObject& object, std::string_view state) {
  // The animator may sit on an inactive object, since a building's views can be hidden until their
  // level is reached. Only the first layer's states are searched, and an animator without a
  // controller counts as unable to play.
  const auto* animator = object.GetComponentInChildren<engine::Animator>(Inactive::Include);
  if (!animator || !animator->Controller()) return false;
  const auto& states = animator->Controller()->layers.front().states;
  return std::ranges::any_of(states, [state](const auto& each) { return each.name == state; });
}

/// A city building's levels after its plot appear with their "build" clip; without one they would
/// only pop into place.
void BuildingFaults(SceneObject& scene, std::vector<std::string>& faults) {
  for (const BuildingConfig* building :
       scene.GetComponentsInChildren<BuildingConfig>(Inactive::Include)) {
    // The set starts afresh for each building, so repeats are looked for among one building's own
    // lists and not across buildings.
    std::set<const SceneObject*> listed;
    for (size_t level = 0; level < building->levels.size(); ++level) {
      const BuildingLevelConfig& views = building->levels[level];
      for (const auto* list : {&views.objects, &views.current}) {
        for (const Ref<SceneObject>& view : *list) {
          // Each level sets what it lists, so a view listed twice is hidden again by the other.
          if (view && !listed.insert(view.Get()).second)
            faults.push_back(
                fmt::format("the building view \"{}\" is listed by two levels", view->Path()));
          // Level 0 is the plot and needs no clip: with three levels, only the views of levels 1
          // and 2 are tested. Empty references are passed over.
          if (view && level > 0 && !CanPlay(*view, "build"))
            faults.push_back(
                fmt::format("the building level \"{}\" has no \"build\" clip", view->Path()));
        }
      }
    }
  }
}

/// What is wrong with one scene, each as a line of its own.
std::vector<std::string> SceneFaults(SceneObject& scene, const std::set<int32_t>& mobs) {
  std::vector<std::string> faults;
  const auto surfaces = scene.GetComponentsInChildren<engine::NavMeshSurface>(Inactive::Include);
  // The mesh's middle is the object's position plus the surface's own center: an object at x = 40
  // with a center of x = 20 gives 60, which is beyond 50. Exactly 50 still passes, and one near
  // surface is enough. A scene without surfaces fails too, as there is nothing to match.
  const bool nearMesh = std::ranges::any_of(surfaces, [](const engine::NavMeshSurface* surface) {
    const engine::Vec3 middle = surface->Object().Position() + surface->Settings().center;
    return glm::length(middle) <= kNavMeshReach;
  });
  if (!nearMesh)
    faults.push_back(fmt::format("no NavMeshSurface within {} m of the origin", kNavMeshReach));

  const auto points = scene.GetComponentsInChildren<MapPoint>();
  if (std::ranges::none_of(points, [](auto* p) { return p->PointType == MapPointType::Player; }))
    faults.emplace_back("no Player map point");
  for (const MapPoint* point : points) {
    if (glm::length(point->Object().Position()) > kTargetReach)
      faults.push_back(fmt::format("\"{}\" stands more than {} m from the origin",
                                   point->Object().Path(), kTargetReach));
    const MobConfig* config = point->Object().GetComponent<MobConfig>();
    if (point->PointType == MapPointType::EnemySpawner && config && config->side == MobSide::Enemy)
      faults.push_back(fmt::format("\"{}\" is a plain enemy and must have the side Neutral",
                                   point->Object().Path()));
    // An empty id set means the table has no rows, and without this test each configured point
    // would be reported as placing an unknown mob.
    if (config && !mobs.empty() && !mobs.contains(config->mobId))
      faults.push_back(fmt::format("\"{}\" places the mob {}, which \"zavudu_mobs\" lacks",
                                   point->Object().Path(), config->mobId));
  }

  const auto anchors = scene.GetComponentsInChildren<CameraViewAnchors>();
  if (anchors.empty()) faults.emplace_back("no CameraViewAnchors");
  for (const CameraViewAnchors* view : anchors) {
    // The names are paired with pointers to the references, so the loop can name a missing anchor.
    // The reference is tested before its children are counted, because an empty one cannot be
    // followed.
    const std::pair<const char*, const Ref<SceneObject>*> each[] = {{"Forward", &view->Forward},
                                                                    {"Left", &view->Left},
                                                                    {"Right", &view->Right},
                                                                    {"Top", &view->Top},
                                                                    {"Bottom", &view->Bottom}};
    for (const auto& [name, anchor] : each) {
      if (!*anchor || (*anchor)->ChildCount() == 0)
        faults.push_back(fmt::format("the view anchor {} is missing or has no camera child", name));
    }
  }
  // The camera takes a stand's own views when the player runs to it.
  for (const CoverConfig* stand : scene.GetComponentsInChildren<CoverConfig>(Inactive::Include)) {
    if (!stand->anchors)
      faults.push_back(fmt::format("the stand \"{}\" has no view anchors", stand->Object().Path()));
  }
  BuildingFaults(scene, faults);
  if (!scene.GetComponentInChildren<engine::Environment>()) faults.emplace_back("no Environment");
  if (!scene.GetComponentInChildren<engine::Light>()) faults.emplace_back("no Light");
  return faults;
}

}  // namespace

// Faults found before an exception stay in the list, and the loop goes on with the next file.
void CheckLevelScenes(CookedData& data) {
  const std::set<int32_t> mobs = MobIds(data);
  for (const Scope& scope : data.scopes) {
    if (scope.kind != "bioms") continue;
    // The first scope holds the shared resources, which a biome's scene may refer to beside the
    // files of its own bundle.
    ScopeSource source(scope, data.scopes.front());
    for (const auto& [path, bytes] : scope.files) {
      if (!path.ends_with(engine::SceneAsset::kEndings)) continue;
      try {
        SceneObject& scene = *source.Load<engine::SceneAsset>(path)->content;
        for (const std::string& fault : SceneFaults(scene, mobs))
          data.problems.lines.push_back(PlaceError(scope, path, fault));
      } catch (const std::exception&) {
        // The load itself is reported with the other assets.
      }
    }
  }
}

}  // namespace zavudu::cook
