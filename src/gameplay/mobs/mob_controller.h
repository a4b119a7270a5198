#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/effects/surface_object.h"
#include "content/rows/row_ref.h"
#include "core/context/disposable.h"
#include "core/events/event.h"
#include "foundation/collections/ordered_map.h"
#include "gameplay/mobs/level_objective.h"
#include "gameplay/mobs/mob_data.h"
#include "gameplay/mobs/mob_spawn_data.h"
#include "gameplay/mobs/zavudu_developer_settings.h"

namespace zavudu {

class Context;
class FXManager;
class Fighter;
class GunModel;
class ForkHelper;
class MobHierarchy;
class MobViewController;
class StatModel;
class StatsHolder;
struct DamageArgs;
struct MobLoadArgs;
struct ZavuduMobSharedModel;

/// The run-time model of one mob: an enemy, a neutral, a chicken, the player's own or one made for
/// a portrait. It joins the spawn record, the rows, items, stats, gun, view and anchors of the mob,
/// applies damage and carries out death. Its owner disposes it and then retires it.
class MobController : public virtual Tracked,
                      public virtual IDisposable,
                      public ILevelObjective,
                      public ISurfaceObject {
 public:
  /// The items of a mob by slot id; slot-less items take the keys 0, -1, -2, ...
  using ItemMap = OrderedMap<int32_t, RowRef<ItemEntry>>;

  MobController(Ref<Context> context, MobSpawnData spawnData);
  ~MobController() override;

 protected:
  /// For subclasses: the binding in the constructor already needs their default row.
  MobController(Ref<Context> context, MobSpawnData spawnData, int32_t defaultEntryId);

 public:
  /// Binds the controller to a record: rows, data, items and stats are made again, the old view is
  /// disposed and an empty one is made. An unknown row stops after `Entry` is stored.
  void Set(MobSpawnData spawnData);
  /// The view's load, which the context owns; null without mob data.
  Ref<ForkHelper> Load(const std::optional<std::map<int32_t, RowRef<ItemEntry>>>& customItems = {});
  /// Puts the item under its slot, replacing the slot's previous one.
  void AddItem(const RowRef<ItemEntry>& item, bool recollect);
  /// Rebuilds `StatsHolder` from the items, the scale table and the scalers.
  void CollectValues();
  /// Only a view with a behaviour tree starts or stops.
  void Start();
  void Stop();
  /// Applies a judged hit; false when the mob was already dead.
  bool TryApplyDamage(DamageArgs& args);
  /// Shows a hit that a shield took whole: the health stays, and no event is raised.
  virtual void ShowAbsorbedHit(const DamageArgs&) {}
  /// The stat of a game-stat id, made with its default when absent.
  std::shared_ptr<StatModel> GetStat(int32_t statId) const;
  /// Plays the mob's effects of that moment at their anchors under `parent`, or under the instance.
  void PlayFx(const std::string& moment, engine::SceneObject* parent = nullptr);
  /// Drops the weapons and the hat from the body.
  void TrySeparateItems();
  /// Drops only the hat, as a hit on a live mob does, and throws it off the head along the shot's
  /// `direction` and upwards: dropped in place it would rest on the head's collider, still worn.
  void SeparateHat(engine::Vec3 direction);
  /// World positions of patrol points, with the teleport marker before each "teleport" point;
  /// none for no list. A missing point is reported and skipped.
  std::optional<std::vector<engine::Vec3>> ToVector(
      const std::vector<Ref<engine::SceneObject>>& points) const;

  /// Disposes the view.
  void Dispose() override;

  // ILevelObjective and ISurfaceObject.
  bool Boss() const override { return boss_; }
  bool ObjectiveDone() const override { return objectiveDone_; }
  const Action& ObjectiveDoneChanged() const override { return objectiveDoneChanged_; }
  void SetObjectiveDoneChanged(Action handler) override;
  int32_t GroupType() const override;
  int32_t Sort() const override;
  MobSide Side() const override { return SpawnConfig.side; }
  RowRef<SpritesEntry> TryGetIcon() const override;
  float Progress() const override;
  int32_t Surface() const override { return surface_; }
  engine::SceneObject* GetAnchor(std::string_view name) const override;
  engine::SceneObject* GetTransform() const override { return Instance(); }

  /// The row used when the record's `mobId` is 0.
  virtual int32_t DefaultEntryId() const { return defaultEntryId_; }

  /// Hp (stat 8) is 0 or below.
  bool IsDead() const;
  std::shared_ptr<StatModel> Health() const;
  /// The own row's mob type is the hero type.
  bool IsHero() const;
  /// Dead, or never meant to die.
  bool FreePhysics() const { return IsDead() || !MobData.alive; }
  /// The view's rig; null before the view exists.
  engine::SceneObject* Instance() const;
  const RowRef<ZavuduMobsEntry>& BaseEntry() const { return MobData.baseEntry; }
  RowRef<MobTypesEntry> MobType() const;
  int32_t Hash() const { return SpawnConfig.hash; }
  const Ref<engine::SceneObject>& SpawnPoint() const { return SpawnConfig.spawnPoint; }
  const Ref<Context>& GetContext() const { return context_; }

  /// One handler, assigned by the creator: the view has loaded and been set up.
  Action MobViewLoaded;
  /// After every stat collection.
  Event<> StatsCollected;

  MobSpawnData SpawnConfig;
  ::zavudu::MobData MobData;
  RowRef<ZavuduMobsEntry> Entry;
  ItemMap Items;
  /// The item type of the weapon-slot item.
  int32_t WeaponItemType = 0;
  RowRef<AimSightEntry> AimSights;
  /// Replaced by every collection.
  std::shared_ptr<::zavudu::StatsHolder> StatsHolder;
  std::unique_ptr<GunModel> Gun;
  std::unique_ptr<MobViewController> ViewController;
  Ref<engine::SceneObject> Hat, Head, HeadShotTarget, RightWeapon, LeftWeapon;
  /// Weapons and hat separated from the body, hidden with it at decomposition.
  std::vector<Ref<engine::SceneObject>> droppedBelongings;
  std::unique_ptr<Fighter> fighter;
  bool IsMobLoaded = false;
  bool Interactable = false;
  /// A projectile_type row of the weapon-slot item.
  int32_t Projectile = 0;
  /// When the mobs manager will spawn the mob, on its spawn clock; empty when not scheduled.
  std::optional<float> spawnMoment;
  /// The scene's record that this mob was made from; null when it had none.
  const MobSpawnData* configSource = nullptr;
  /// The player's hero entry for this row, or none.
  std::shared_ptr<ZavuduMobSharedModel> mobModel;
  /// The row of the hero whose health this mob keeps from one level to the next: its own.
  virtual int32_t HeroId() const { return Entry.Id(); }

 protected:
  virtual bool ScaleStats() const { return true; }
  /// The player's entry of `HeroId`, or none.
  std::shared_ptr<ZavuduMobSharedModel> HeroModel() const;
  virtual void HandleLoadArgs(MobLoadArgs&) {}
  virtual void AssignSpawnPoint();
  virtual void OnMobViewDisposed() {}
  virtual void OnMobViewLoaded() {}
  virtual void OnStart() {}
  virtual void OnStop() {}
  virtual void OnDamage(const DamageArgs&) {}

  /// The scene handler of the loaded rig, for enemies and chickens.
  Ref<MobHierarchy> rootHierarchy_;
  bool boss_ = false;
  int32_t surface_ = 0;

 private:
  void BuildBaseItems();
  void CheckWeapon(const ItemEntry& item);
  void AddItemStats(const ItemEntry& item);
  /// The row's scale table at the hero's level, 1 for any other mob.
  void AddScaleTableStats();
  void HandleMobViewLoaded();
  /// Paints each asset that has colour schemes with one drawn by the record's hash.
  void ApplyAssetColors();
  void TryDisappear();
  void Decompose();
  void Separate(Ref<engine::SceneObject>& item, int layer);

  Ref<Context> context_;
  int32_t defaultEntryId_ = 0;
  bool objectiveDone_ = false;
  Action objectiveDoneChanged_;
  Ref<FXManager> fxManager_;
};

}  // namespace zavudu
