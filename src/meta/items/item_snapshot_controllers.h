#pragma once

#include <map>
#include <memory>

#include "core/context/context_instance.h"
#include "core/context/disposable_list.h"
#include "meta/items/inventory_snapshot_manager.h"

namespace zavudu {

class FileHolder;
class FilesManager;
class ForkHelper;

/// Receives the instantiated model of an item.
using ModelCallback = Delegate<void(engine::SceneObject&)>;

/// Loads the model of one kind of item for its previews, and gives its framing. The loads it starts
/// end with it.
class InventoryItemSnapshotController : public DisposableList {
 public:
  void Init(Context& context);
  /// The inventory framing.
  virtual InventoryItemSnapshotArgs GetBaseArgs() const = 0;
  /// The contract cards' framing; the inventory's unless a kind says otherwise.
  virtual InventoryItemSnapshotArgs GetArgsForContracts() const { return GetBaseArgs(); }
  /// Calls back with the model, on the snapshot layer; not at all when it cannot be loaded.
  virtual void PrepareModel(const ItemEntry& item, ModelCallback callback) = 0;

 protected:
  Ref<Context> context_;
  Ref<FilesManager> filesManager_;
};

/// A weapon from its model's bundle. Each preview's loads run in a fork of their own, so that they
/// start at once instead of waiting behind whatever else the files manager is loading.
class WeaponSnapshotController : public InventoryItemSnapshotController {
 public:
  void PrepareModel(const ItemEntry& item, ModelCallback callback) override;

 protected:
  /// Lives as long as the controller.
  ForkHelper& NewFork();
  /// The bundle's object on the snapshot layer, turned to the base framing; null on failure.
  engine::SceneObject* CreateInstance(const std::shared_ptr<FileHolder>& holder) const;
};

class RifleSnapshotController final : public WeaponSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
};

class MachineGunSnapshotController final : public WeaponSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
};

class BowsSnapshotController final : public WeaponSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
};

/// A pair of pistols: the item's and its connected item's, side by side.
class PistolsSnapshotController final : public WeaponSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
  InventoryItemSnapshotArgs GetArgsForContracts() const override;
  void PrepareModel(const ItemEntry& item, ModelCallback callback) override;
};

/// An outfit or a mask, worn by the preview mob of the inventory's settings without its weapon.
/// Each view stays with the controller.
class MobSnapshotController : public InventoryItemSnapshotController {
 public:
  void PrepareModel(const ItemEntry& item, ModelCallback callback) override;
};

class MobSkinSnapshotController final : public MobSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
};

class MobMaskSnapshotController final : public MobSnapshotController {
 public:
  InventoryItemSnapshotArgs GetBaseArgs() const override;
};

/// The snapshot controller of each item type, made once.
class InventoryItemsGraphicsController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Null when no controller serves the item's type.
  InventoryItemSnapshotController* TryGetController(const ItemEntry& item) const;
  /// False when no controller serves the item's type; else the model is on its way.
  bool TryPrepareModel(const ItemEntry& item, ModelCallback callback);

 protected:
  void Initialize() override;

 private:
  std::map<int32_t, std::unique_ptr<InventoryItemSnapshotController>> controllers_;
};

}  // namespace zavudu
