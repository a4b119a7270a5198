#pragma once

#include <span>
#include <variant>
#include <vector>

#include "animation/views/mob_view.h"
#include "content/rows/content_link.h"
#include "core/context/disposable_list.h"
#include "core/tasks/fork_helper.h"

namespace zavudu {

struct ItemModelEntry;
struct MobBehaviorEntry;

/// What a view can wear: an item, or a whole other view, which its owner keeps alive.
using IMobItem = std::variant<RowRef<IItemEntry>, Ref<MobViewController>>;

struct MobLoadArgs {
  /// Runs when the bundles of this load have arrived.
  Action callback;
  /// In place of the mob row's own.
  RowRef<MobBehaviorEntry> behaviorEntry;
  /// Worn besides the mob row's own, or with `replaceItems` in place of those in the same slots.
  std::vector<RowRef<IItemEntry>> items;
  bool replaceItems = false;
  bool addShadow = false;
};

/// Loads the bundles of a mob's items and has its view combine them. Rows, bundle names and files
/// that are missing add nothing. Without a view, only `Load` and `Mirror` do anything.
class MobViewController final : public virtual Tracked, public virtual IDisposable {
 public:
  MobViewController(Ref<Context> context, RowRef<IMobEntry> entry);
  ~MobViewController() override;

  /// Disposes the present view and builds a new one. The answer, which the context owns, is a task
  /// that completes when the bundles have arrived; that may be before this returns.
  Ref<ForkHelper> Load(const MobLoadArgs& args = {});
  /// Builds the view again from the files that it has.
  void Reload();
  /// Destroys the view. Loads that are under way then end without their callbacks.
  void Dispose() override;

  /// Null before `Load` and after `Dispose`.
  MobView* View() const { return view_.get(); }
  /// The rig's object; null when there is none.
  engine::SceneObject* SceneObject() const { return view_ ? view_->Instance() : nullptr; }
  const RowRef<IMobEntry>& MobEntry() const { return entry_; }
  bool HasBehaviour() const { return hasBehaviour_; }

  /// See `MobView`.
  void Play(const std::string& stateName);
  bool Play(const AnimationRequest& args);
  void Run(float speed);
  /// Does nothing unless the navigation mesh is near.
  void InitNavmesh();

  /// With `replace` each item displaces what its slot holds. With `load` their bundles are fetched
  /// and combined, and then the callback runs; without, they wait for a `Load` to fetch them.
  void AddItems(std::span<const IMobItem> items, bool replace, bool load,
                Action loadCallback = nullptr, bool rebind = true);
  void AddItem(IMobItem item, bool replace, bool load, Action loadCallback = nullptr,
               bool rebind = true);
  /// Removes either the animations of a slot or its other assets. Slot 0 removes nothing.
  void RemoveItem(int32_t slotId, bool animation);
  bool CheckSlot(int32_t slotId) const;

  /// Disposes the present view and builds a copy of `other`'s, less the models that `slotMask`
  /// refuses. It then follows the other's items and animations until `ForgetMirror`.
  void Mirror(MobViewController& other);
  void ForgetMirror() { mirroring_.Dispose(); }

  Ref<Context> context;
  /// A bit for each slot that the view accepts. 0 accepts all, and slot 0 is always accepted.
  int32_t slotMask = 0;
  /// The model of the last item in a rig slot.
  ContentLink<ItemModelEntry> ModelId;
  /// Where this view is worn when it is an item of another.
  ContentLink<SlotsEntry> Slot;

 private:
  using AssetList = std::vector<std::unique_ptr<MobAsset>>;

  void ReplaceView(std::unique_ptr<MobView> view);
  void SelectNavMeshAgent(const RowRef<MobGraphicsSettingsEntry>& graphics);
  void AddBehaviour(const RowRef<MobBehaviorEntry>& behaviour);
  Ref<ForkHelper> NewFork();
  void Request(MobAsset& asset, ForkHelper& fork, bool markLoaded);
  void CombineWhenDone(ForkHelper& fork, bool rebind, const Action& callback);
  void Combine(bool rebind);

  /// These add to `batch`, or with null straight to the view.
  void AddItemRow(const IItemEntry& item, bool replace, AssetList* batch);
  void AddNestedView(MobViewController& nested, bool replace, AssetList* batch);
  void Put(std::unique_ptr<MobAsset> asset, AssetList* batch);
  void LoadItem(const Action& loadCallback, bool rebind, AssetList assets);

  void HandleMirroredAdded(const MobAsset& asset);
  void HandleMirroredRemoved(const MobAsset& asset);
  void HandleMirroredAnimation(const AnimationArgs& args);

  RowRef<IMobEntry> entry_;
  std::unique_ptr<MobView> view_;
  /// Batches that have been asked for and not combined.
  int32_t combinePending_ = 0;
  DisposableList mirroring_;
  bool hasBehaviour_ = false;
};

}  // namespace zavudu
