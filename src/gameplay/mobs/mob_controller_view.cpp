/*
 * Loads the mob's view and fits it to the scene. Load gathers the items and behaviour, brings
 * Items and the stats up to date and hands the arguments to the view controller, which calls
 * HandleMobViewLoaded back when the view is there. That step applies parent, size, colours and
 * spawn pose before it tells the creator. The rest turns patrol points into positions and finds
 * anchors and the behaviour tree in a loaded view.
 */
#include <limits>

#include "animation/views/mob_view_controller.h"
#include "assets/files/file_holder.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/events/safe_invoke.h"
#include "engine/assets/bundle.h"
#include "foundation/numbers/xor_random.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

Ref<ForkHelper> MobController::Load(
    const std::optional<std::map<int32_t, RowRef<ItemEntry>>>& customItems) {
  if (!MobData.entry || !ViewController) return nullptr;
  MobLoadArgs args;
  args.callback = Action(this, &MobController::HandleMobViewLoaded);
  if (SpawnConfig.behaviourId > 0)
    args.behaviorEntry = context_->FindContent()->Get<MobBehaviorEntry>(SpawnConfig.behaviourId);
  if (customItems)
    for (const auto& [slot, item] : *customItems) args.items.push_back(item);
  args.replaceItems = true;
  args.addShadow = !IsHero();
  // Generated items replace the custom ones entirely; the two lists are not merged.
  if (MobData.generatedItems) args.items = *MobData.generatedItems;
  if (!args.items.empty()) {
    for (const RowRef<ItemEntry>& item : args.items) AddItem(item, false);
    CollectValues();
  }
  // Called last, so that a subclass sees the final arguments. Items it changes here no longer
  // reach Items or the stats.
  HandleLoadArgs(args);
  return ViewController->Load(args);
}

void MobController::HandleMobViewLoaded() {
  engine::SceneObject* instance = Instance();
  if (!instance) return;
  if (SpawnConfig.parentObject)
    instance->SetParent(SpawnConfig.parentObject.Get(), engine::Keep::World);
  const float size = StatsHolder->GetStat(GameStats::Size).Value();
  // Set after the parent, because keeping the world pose may rewrite the local scale; the size is
  // therefore relative to the parent.
  instance->SetLocalScale(engine::Vec3(size));
  if (MobView* view = ViewController->View()) view->animatorModel->SetPlaySpeed(1.f);
  ApplyAssetColors();
  AssignSpawnPoint();
  OnMobViewLoaded();
  if (!SpawnConfig.hasShadow) ViewController->View()->DisableShadows();
  if (rootHierarchy_) {
    rootHierarchy_->surface = surface_;
    rootHierarchy_->boss = boss_;
  }
  SafeInvoke(MobViewLoaded);
  // Set last, since AssignSpawnPoint does nothing once it is true. The MobViewLoaded handler
  // therefore still sees false on a first load.
  IsMobLoaded = true;
}

void MobController::ApplyAssetColors() {
  const MobView* view = ViewController->View();
  if (!MobData.assetColors || !view) return;
  for (const auto& asset : view->Assets()) {
    const auto schemes = MobData.assetColors->find(asset->url);
    if (schemes == MobData.assetColors->end() || !asset->Instance()) continue;
    // Seeded afresh for each asset, so that its draw depends only on the hash and its own list,
    // not on how many assets were painted before it.
    XorRandom random(SpawnConfig.hash);
    MobsUtils::SetColorScheme(*asset->Instance(),
                              MobsUtils::GetRandomScheme(schemes->second, random));
  }
}

void MobController::AssignSpawnPoint() {
  engine::SceneObject* instance = Instance();
  if (IsMobLoaded || !SpawnConfig.spawnPoint || !instance) return;
  instance->SetPositionAndRotation(SpawnConfig.spawnPoint->Position(),
                                   SpawnConfig.spawnPoint->Rotation());
}

std::optional<std::vector<engine::Vec3>> MobController::ToVector(
    const std::vector<Ref<engine::SceneObject>>& points) const {
  // An empty list gives no value, whereas a list whose points are all missing gives an empty
  // vector.
  if (points.empty()) return std::nullopt;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::vector<engine::Vec3> result;
  for (const Ref<engine::SceneObject>& point : points) {
    if (!point) {
      Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                  "Point missing for mob " + std::to_string(SpawnConfig.mobId));
      continue;
    }
    // The infinite position marks a jump: points "a" and "teleport_b" give a, infinity, b. The
    // word may stand anywhere in the name, in lower case.
    if (point->Name().find("teleport") != std::string::npos)
      result.push_back(engine::Vec3(kInfinity));
    result.push_back(point->Position());
  }
  return result;
}

engine::SceneObject* MobHierarchy::GetAnchor(std::string_view name) const {
  const MobView* mobView = view ? view->View() : nullptr;
  return mobView ? mobView->GetAnchor(name) : nullptr;
}

// Takes the first tree of the first behaviour asset whose bundle is loaded and holds one; assets
// that fail any of these are passed over, and null means none was found.
engine::Asset<engine::BehaviourTreeAsset> FindBehaviourTree(const MobView& view) {
  for (const auto& asset : view.Assets()) {
    if (!asset->behavior() || !asset->file || !asset->file->loadedAssetBundle) continue;
    engine::Bundle& bundle = *asset->file->loadedAssetBundle;
    const auto names = bundle.NamesOf<engine::BehaviourTreeAsset>();
    if (!names.empty()) return bundle.Find<engine::BehaviourTreeAsset>(names.front());
  }
  return nullptr;
}

engine::SceneObject* MobHierarchy::GetTransform() const {
  return view ? view->SceneObject() : nullptr;
}

}  // namespace zavudu
