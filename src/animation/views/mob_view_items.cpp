/*
 * Makes assets out of items and nested views, and keeps one view in step with another. Without
 * loading, the assets go straight to the view and wait for Load; with it, they form a batch that
 * LoadItem requests, adds to the view and has combined. Mirroring uses the same batches: clones of
 * the other view's assets pass through LoadItem, first all together and then one by one as the
 * other view gains them.
 */
#include "animation/views/mob_view_controller.h"
#include "assets/tables/graphics_tables.h"
#include "foundation/collections/array_utils.h"
#include "foundation/numbers/enum_utils.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

void MobViewController::AddItem(IMobItem item, bool replace, bool load, Action loadCallback,
                                bool rebind) {
  AddItems(Yield(std::move(item)), replace, load, std::move(loadCallback), rebind);
}

void MobViewController::AddItems(std::span<const IMobItem> items, bool replace, bool load,
                                 Action loadCallback, bool rebind) {
  // Without a view the callback does not run either.
  if (!view_) return;
  AssetList assets;
  AssetList* batch = load ? &assets : nullptr;
  for (const IMobItem& item : items) {
    if (const auto* nested = std::get_if<Ref<MobViewController>>(&item)) {
      AddNestedView(**nested, replace, batch);
    } else if (const auto& row = std::get<RowRef<IItemEntry>>(item)) {
      AddItemRow(*row, replace, batch);
      const IItemEntry* connected = row->ConnectedItem.Get();
      // A connected item in the same slot stands beside the item just added instead of displacing
      // it; in another slot it displaces what is there. Its own connected item is not followed.
      if (connected) AddItemRow(*connected, replace && connected->Slot != row->Slot, batch);
    }
  }
  if (load) LoadItem(loadCallback, rebind, std::move(assets));
}

void MobViewController::RemoveItem(int32_t slotId, bool animation) {
  if (view_ && slotId != 0) view_->RemoveAssets(slotId, animation);
}

bool MobViewController::CheckSlot(int32_t slotId) const {
  // A mask of 10 (binary 1010) accepts slots 1 and 3 and refuses 2. The `& 31` keeps the shift
  // within the 32 bits, so slot 33 shares the bit of slot 1.
  return slotId == 0 || slotMask == 0 ||
         EnumUtils::Contains(slotMask, 1u << (static_cast<uint32_t>(slotId) & 31));
}

// One row can give both an animation and a model. Each displaces its own kind, and only when it
// has a bundle path, so an item with just an animation leaves the slot's model in place.
void MobViewController::AddItemRow(const IItemEntry& item, bool replace, AssetList* batch) {
  const int32_t slotId = item.Slot.Id();
  if (!CheckSlot(slotId)) return;

  if (const auto path = item.Animation ? item.Animation->TryGetFullBundlePath() : std::nullopt) {
    if (replace) RemoveItem(slotId, true);
    auto asset = std::make_unique<MobAsset>(*path, MobAssetType::Animation);
    asset->rootMotion = item.Animation->RootMotion;
    asset->slotId = slotId;
    Put(std::move(asset), batch);
  }

  const auto path = item.ModelId ? item.ModelId->TryGetFullBundlePath() : std::nullopt;
  if (!path) return;
  if (replace) RemoveItem(slotId, false);
  const bool isRig = item.Slot && item.Slot->Rig;
  auto asset = std::make_unique<MobAsset>(*path, isRig ? MobAssetType::Rig : MobAssetType::Model);
  if (item.ModelId->Anchor) asset->SetAnchor(item.ModelId->Anchor->TechTitle);
  asset->slotId = slotId;
  Put(std::move(asset), batch);
  // Changes as the asset is added, before its bundle has arrived.
  if (isRig) ModelId = item.ModelId;
}

void MobViewController::AddNestedView(MobViewController& nested, bool replace, AssetList* batch) {
  if (replace) RemoveItem(nested.Slot.Id(), false);
  auto asset = std::make_unique<MobAsset>(nested);
  asset->slotId = nested.Slot.Id();
  asset->GetChildInstance();
  Put(std::move(asset), batch);
}

void MobViewController::Put(std::unique_ptr<MobAsset> asset, AssetList* batch) {
  batch ? batch->push_back(std::move(asset)) : view_->AddAsset(std::move(asset));
}

void MobViewController::LoadItem(const Action& loadCallback, bool rebind, AssetList assets) {
  const Ref<ForkHelper> fork = NewFork();
  for (std::unique_ptr<MobAsset>& asset : assets) {
    // Clones from a mirrored view have not passed AddItemRow, so the mask is applied to models
    // here too.
    if (asset->model() && !CheckSlot(asset->slotId)) continue;
    if (asset->child) {
      // The nested Load builds a new view, so the instance taken earlier is out of date and is
      // fetched again when that load ends. This fork waits for the nested one.
      fork->Add(asset->child->Load({.callback = {asset.get(), &MobAsset::GetChildInstance}}));
    } else if (asset->url.empty()) {
      // There is nothing to wait for, and an unmarked asset would hold Combine back while other
      // batches are pending.
      asset->loaded = true;
    } else {
      Request(*asset, *fork, true);
    }
    // Moving the pointer leaves the asset where it is, so the callbacks that refer to it stay
    // valid.
    view_->AddAsset(std::move(asset));
  }
  CombineWhenDone(*fork, rebind, loadCallback);
}

void MobViewController::Mirror(MobViewController& other) {
  // The other controller must have a view already, so its Load comes first.
  MobView& source = *Ref<MobView>(other.View());
  ReplaceView(std::make_unique<MobView>(other.context));
  AssetList clones;
  for (const auto& asset : source.Assets()) clones.push_back(asset->Clone());
  LoadItem(nullptr, true, std::move(clones));
  mirroring_.AddDisposables(
      source.AssetAdded.Subscribe(this, &MobViewController::HandleMirroredAdded),
      source.AssetRemoved.Subscribe(this, &MobViewController::HandleMirroredRemoved),
      source.animatorController->AnimationStarted.Subscribe(
          this, &MobViewController::HandleMirroredAnimation));
}

void MobViewController::HandleMirroredAdded(const MobAsset& asset) {
  AssetList clones;
  clones.push_back(asset.Clone());
  LoadItem(nullptr, true, std::move(clones));
}

void MobViewController::HandleMirroredRemoved(const MobAsset& asset) {
  // Goes by slot and kind, as the clone is a separate object from the asset removed.
  RemoveItem(asset.slotId, asset.animation());
}

void MobViewController::HandleMirroredAnimation(const AnimationArgs& args) {
  // Only the state's name is carried over from the other view's arguments.
  const auto copy = std::make_shared<AnimationArgs>(args.stateName);
  copy->initPose = true;
  Play(copy);
}

}  // namespace zavudu
