/*
 * Fills a view with a mob's items, fetches their bundles and has the view combine them on arrival.
 * Load puts in a new view, gathers the assets of the row and the arguments, and requests them
 * through one fork. The fork's completion leads to Combine, where `combinePending_` lets batches
 * that overlap wait for one another. Replacing the view ends the old view's batches and starts the
 * count afresh.
 */
#include "animation/views/mob_view_controller.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/events/safe_invoke.h"
#include "engine/navigation/nav_mesh.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {
namespace {

RowRef<MobGraphicsSettingsEntry> GraphicsSettings(const Context& context) {
  const auto content = context.FindContent();
  return content ? content->GetSettings<MobGraphicsSettingsEntry>() : nullptr;
}

}  // namespace

MobViewController::MobViewController(Ref<Context> context, RowRef<IMobEntry> entry)
    : context(std::move(context)), entry_(std::move(entry)) {}

MobViewController::~MobViewController() = default;

Ref<ForkHelper> MobViewController::Load(const MobLoadArgs& args) {
  const Ref<ForkHelper> fork = NewFork();
  // Comes before the items, since AddItems does nothing without a view.
  ReplaceView(std::make_unique<MobView>(context));
  const RowRef<MobGraphicsSettingsEntry> graphics = GraphicsSettings(*context);
  SelectNavMeshAgent(graphics);
  for (const RowRef<IItemEntry>& item : entry_->Items) AddItem(item, false, false);
  // These follow the row's own items so that they can displace them: with row items in slots 3 and
  // 5 and an argument in slot 5, `replaceItems` keeps slot 3 and swaps slot 5. Nothing has been
  // requested yet, so displaced bundles are not fetched.
  for (const RowRef<IItemEntry>& item : args.items) AddItem(item, args.replaceItems, false);
  AddBehaviour(args.behaviorEntry ? args.behaviorEntry : entry_->Behavior.Entry());
  if (args.addShadow && graphics && graphics->ShadowItem) {
    AddItem(graphics->ShadowItem.Entry(), false, false);
  }
  for (const auto& asset : view_->Assets()) {
    if (!asset->url.empty()) Request(*asset, *fork, false);
  }
  CombineWhenDone(*fork, true, args.callback);
  return fork;
}

void MobViewController::Reload() {
  if (!view_) return;
  view_->Reset();
  view_->Combine(true);
}

void MobViewController::Dispose() {
  hasBehaviour_ = false;
  ReplaceView(nullptr);
  // HandleMirroredAdded needs a view to add to, so the subscriptions have to end along with it.
  ForgetMirror();
}

void MobViewController::ReplaceView(std::unique_ptr<MobView> view) {
  if (view_) {
    // The rig is reached through the view, so it is destroyed before the view is disposed.
    if (engine::SceneObject* rig = view_->Instance()) rig->Destroy();
    view_->Dispose();
  }
  Retire(std::exchange(view_, std::move(view)));
  // Batches of the old view no longer report back, so they must not be counted against the new
  // one.
  combinePending_ = 0;
}

void MobViewController::SelectNavMeshAgent(const RowRef<MobGraphicsSettingsEntry>& graphics) {
  RowRef<NavMeshAgentEntry> agent = entry_->NavMeshAgent.Entry();
  // The mob's own row wins over the settings. With neither, the entry is null and InitNavmesh
  // leaves the agent's values alone.
  if (!agent && graphics) agent = graphics->NavMeshAgent.Entry();
  view_->navMeshAgentEntry = agent;
}

void MobViewController::AddBehaviour(const RowRef<MobBehaviorEntry>& behaviour) {
  const auto path = behaviour ? behaviour->TryGetFullBundlePath() : std::nullopt;
  if (!path) return;
  view_->AddAsset(std::make_unique<MobAsset>(*path, MobAssetType::Behaviour));
  // Tells that a bundle was named, not that it has arrived.
  hasBehaviour_ = true;
}

Ref<ForkHelper> MobViewController::NewFork() {
  return context->AddDisposable(std::make_unique<ForkHelper>(context));
}

void MobViewController::Request(MobAsset& asset, ForkHelper& fork, bool markLoaded) {
  LoadFileArgs request(asset.url, FileType::UncompressedBundle);
  // Makes the fork wait for this file, so requests have to come before its Finalize.
  request.queue = &fork;
  if (markLoaded) request.parameterlessCallback = {&asset, [&asset] { asset.loaded = true; }};
  asset.file = context->GetSharedObject<FilesManager>()->AddLoadTask(std::move(request));
}

void MobViewController::CombineWhenDone(ForkHelper& fork, bool rebind, const Action& callback) {
  // Counted before Finalize, which may run the action at once when everything is there already.
  ++combinePending_;
  // Owned by the view, so that a view disposed meanwhile combines nothing.
  fork.Finalize(view_.get(), [this, rebind, callback] {
    Combine(rebind);
    SafeInvoke(callback);
  });
}

void MobViewController::Combine(bool rebind) {
  // With two batches under way, the first to finish takes the count from 2 to 1 and combines only
  // if every asset is loaded; the second takes it to 0 and combines without that test.
  if (--combinePending_ > 0) {
    for (const auto& asset : view_->Assets()) {
      if (!asset->loaded) return;
    }
    combinePending_ = 0;
  }
  view_->Combine(rebind);
}

void MobViewController::Play(const std::string& stateName) {
  if (view_) view_->Play(stateName);
}

bool MobViewController::Play(const AnimationRequest& args) { return view_ && view_->Play(args); }

void MobViewController::Run(float speed) {
  if (view_) view_->Run(speed);
}

void MobViewController::InitNavmesh() {
  if (!view_) return;
  const engine::SceneObject* rig = view_->Instance();
  if (!rig || !engine::navigation::SamplePosition(rig->Position(), kNavMeshReach)) return;
  view_->InitNavmesh();
}

}  // namespace zavudu
