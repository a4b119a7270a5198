/*
 * Binds a mob to its spawn record and works out its items and stats. Control runs from Set, which
 * finds the rows, through BuildBaseItems, which fills Items, to CollectValues, which turns Items
 * into a new StatsHolder; the empty view is made last and loaded separately by Load. CheckWeapon
 * has to see the weapon before the stats are collected, because AddItemStats passes WeaponItemType
 * on. Health, death and progress are read from the current StatsHolder, and answer null, dead and
 * 0 while there is none.
 */
#include "gameplay/mobs/mob_controller.h"

#include "animation/views/mob_view_controller.h"
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mob_stats_collector.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/stats/mob_stats_scaler_controller.h"
#include "gameplay/stats/stats_holder.h"
#include "meta/items/specific_item_stats_helper.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

namespace {

/// Every slot but 8, the hands that only the first-person view shows.
constexpr int32_t kMainViewSlotMask = 0x7ffffeff;
constexpr int32_t kWeaponSlot = 2;

}  // namespace

MobController::MobController(Ref<Context> context, MobSpawnData spawnData)
    : MobController(std::move(context), std::move(spawnData), 0) {}

// The default row comes as an argument because Set runs inside this constructor, where a virtual
// call such as DefaultEntryId() does not yet reach a subclass's override.
MobController::MobController(Ref<Context> context, MobSpawnData spawnData, int32_t defaultEntryId)
    : context_(std::move(context)), defaultEntryId_(defaultEntryId) {
  Gun = std::make_unique<GunModel>(*this);
  Set(std::move(spawnData));
}

// Defined here because the header only forward-declares the gun, view controller and fighter, and
// their unique_ptr members need the complete types to delete them.
MobController::~MobController() = default;

void MobController::Set(MobSpawnData spawnData) {
  SpawnConfig = std::move(spawnData);
  const int32_t id = SpawnConfig.mobId != 0 ? SpawnConfig.mobId : DefaultEntryId();
  const auto content = context_->FindContent();
  Entry = content ? content->Get<ZavuduMobsEntry>(id) : nullptr;
  auto data = MobsUtils::GenerateMobData(Entry, SpawnConfig.hash);
  // A rebinding to an unknown row must not keep the data of the row before.
  MobData = data ? std::move(*data) : ::zavudu::MobData{};
  // On a first binding StatsHolder and ViewController are still null here, so IsDead() is true and
  // Load returns null. On a later one the previous items, stats and view remain.
  if (!data) return;
  if (auto models = context_->TryGetSharedObject<ISharedModelManager>())
    mobModel = models->GetNode<ZavuduMobSharedModel>(Entry.Id());
  // Cleared so that AssignSpawnPoint places the next loaded view at the spawn point; it leaves a
  // mob that has already loaded where it stands.
  IsMobLoaded = false;
  Interactable = true;
  objectiveDone_ = false;
  BuildBaseItems();
  CollectValues();
  if (ViewController) {
    ViewController->Dispose();
    OnMobViewDisposed();
  }
  ViewController = std::make_unique<MobViewController>(context_, RowRef<IMobEntry>(BaseEntry()));
  ViewController->slotMask = kMainViewSlotMask;
}

void MobController::BuildBaseItems() {
  Items = {};
  for (const RowRef<ItemEntry>& item : BaseEntry()->Items) {
    if (!item) continue;
    int32_t key = item->Slot.Id();
    // Slot-less items need distinct keys, or each would replace the one before. The negated size
    // gives them, since every new key makes the map larger: an item in slot 2 followed by two
    // without a slot takes the keys 2, -1 and -2.
    if (key == 0) key = -static_cast<int32_t>(Items.size());
    Items.Set(key, item);
    CheckWeapon(*item);
  }
}

void MobController::CheckWeapon(const ItemEntry& item) {
  if (item.Slot.Id() != kWeaponSlot) return;
  WeaponItemType = item.ItemType.Id();
  AimSights = item.AimSights.Entry();
}

void MobController::AddItem(const RowRef<ItemEntry>& item, bool recollect) {
  if (!item) return;
  Items.Set(item->Slot.Id(), item);
  CheckWeapon(*item);
  // Without a recollection the stats, Projectile and surface stay as they were until the next
  // CollectValues, so several items can be added and collected once, as Load does.
  if (recollect) CollectValues();
}

void MobController::CollectValues() {
  // Starting from a fresh holder keeps items from being counted twice. A StatModel fetched earlier
  // belongs to the old holder, so it has to be fetched again after StatsCollected.
  StatsHolder = std::make_shared<::zavudu::StatsHolder>(context_->FindContent());
  for (const auto& [slot, item] : Items) {
    if (!item) continue;
    AddItemStats(*item);
    // The weapon gives only the projectile and its surface type is ignored. Of several other items
    // with a surface type, the last in the map's order wins.
    if (slot == kWeaponSlot)
      Projectile = item->ProjectileType.Id();
    else if (item->SurfaceType.Id() != 0)
      surface_ = item->SurfaceType.Id();
  }
  AddScaleTableStats();
  // A hero keeps the health that he left his last level with. One who fell stays fallen in his
  // waves until he is restored or the stage is given up, also when the game was closed on his
  // defeat screen; in the other levels he fights whole.
  if (const auto hero = HeroModel();
      hero && HeroLineApplies(*context_) && (hero->Hp() > 0 || FallenHeroStaysDown(*context_))) {
    // The hero's kept health is a fraction of the full value: an initial 200 with 0.4 kept gives
    // 80. Anything above 1 counts as 1, and a fallen hero gets 0, so IsDead() is true from the
    // start.
    auto& hp = StatsHolder->GetStat(GameStats::Hp);
    hp.SetValue(hp.InitialValue() * std::clamp(static_cast<float>(hero->Hp()), 0.f, 1.f));
  }
  if (const auto scaler = context_->TryGetSharedObject<MobStatsScalerController>();
      scaler && ScaleStats())
    scaler->TryModifyStats(*StatsHolder);
  if (auto collector = context_->TryGetSharedObject<MobStatsCollector>())
    collector->ApplyStats(*this);
  // Repeats what HandleMobViewLoaded does, so that a rig loaded before this collection also learns
  // of a changed surface.
  if (rootHierarchy_) {
    rootHierarchy_->surface = surface_;
    rootHierarchy_->boss = boss_;
  }
  // Comes after the scaler and the collector, so that neither alters the single round.
  if (ZavuduDeveloperSettings::oneAmmo) StatsHolder->GetStat(GameStats::Ammo).SetInitialValue(1);
  StatsCollected.SafeInvoke();
}

std::shared_ptr<ZavuduMobSharedModel> MobController::HeroModel() const {
  if (HeroId() == Entry.Id()) return mobModel;
  const auto models = context_->TryGetSharedObject<ISharedModelManager>();
  return models ? models->GetNode<ZavuduMobSharedModel>(HeroId()) : nullptr;
}

void MobController::AddScaleTableStats() {
  const auto scaleTables = context_->TryGetSharedObject<ScaleTablesManager>();
  if (!scaleTables || !Entry) return;
  const auto table = scaleTables->TryGetModel(Entry->ScaleTable);
  if (table) StatsHolder->AddFromScaleTable(*table, mobModel ? mobModel->Level() : 1);
}

void MobController::AddItemStats(const ItemEntry& item) {
  for (const RowRef<ItemStatsEntry>& stat : item.Stats)
    if (stat) StatsHolder->AddInitialValue(stat->Stat.Id(), stat->Value);
  SpecificItemStatsHelper::TryApplyStat(*context_, item, *StatsHolder, WeaponItemType);
}

std::shared_ptr<StatModel> MobController::GetStat(int32_t statId) const {
  return StatsHolder ? StatsHolder->GetSharedStat(statId) : nullptr;
}

std::shared_ptr<StatModel> MobController::Health() const { return GetStat(GameStats::Hp); }

// A mob without stats counts as dead. TryApplyDamage relies on this: past its check, StatsHolder
// exists.
bool MobController::IsDead() const {
  const auto hp = Health();
  return !hp || hp->Value() <= 0;
}

float MobController::Progress() const {
  const auto hp = Health();
  return hp ? hp->FromInitialProgress() : 0;
}

bool MobController::IsHero() const {
  return Entry && Entry->MobType.Id() == ZavuduContentMobTypes::Hero;
}

RowRef<MobTypesEntry> MobController::MobType() const {
  return Entry ? Entry->MobType.Entry() : nullptr;
}

// Group, sort order and icon follow the base row, which may be another member of the mob set,
// while IsHero and MobType read the mob's own row.
int32_t MobController::GroupType() const { return BaseEntry() ? BaseEntry()->MobType.Id() : 0; }

int32_t MobController::Sort() const {
  const auto type = BaseEntry() ? BaseEntry()->MobType.Entry() : nullptr;
  return type ? type->Sort : 0;
}

RowRef<SpritesEntry> MobController::TryGetIcon() const {
  const auto type = BaseEntry() ? BaseEntry()->MobType.Entry() : nullptr;
  return type ? type->IconObjective.Entry() : nullptr;
}

void MobController::SetObjectiveDoneChanged(Action handler) {
  objectiveDoneChanged_ = std::move(handler);
}

engine::SceneObject* MobController::Instance() const {
  return ViewController ? ViewController->SceneObject() : nullptr;
}

engine::SceneObject* MobController::GetAnchor(std::string_view name) const {
  const MobView* view = ViewController ? ViewController->View() : nullptr;
  return view ? view->GetAnchor(name) : nullptr;
}

void MobController::Start() {
  if (ViewController && ViewController->HasBehaviour()) OnStart();
}

void MobController::Stop() {
  if (ViewController && ViewController->HasBehaviour()) OnStop();
}

void MobController::Dispose() {
  if (ViewController) ViewController->Dispose();
}

}  // namespace zavudu
