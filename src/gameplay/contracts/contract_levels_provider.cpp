#include "gameplay/contracts/contract_levels_provider.h"

#include "assets/files/files_manager.h"
#include "content/store/content.h"
#include "core/errors/exc.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "engine/data/data_error.h"
#include "engine/data/data_node.h"
#include "engine/loop/time.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_generator.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/states/level_events.h"
#include "meta/inventory/inventory_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/contract_commands.h"
#include "model/levels/level_commands.h"
#include "model/levels/levels_shared_helper.h"
#include "model/schema/contract_models.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "services/notifications/notifications_scheduler.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/level_ids.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

namespace {

constexpr char kContractsViewed[] = "CONTRACTS_VIEWED";
constexpr char kScheduledNotificationTime[] = "SCHEDULED_NOTIFICATION_TIME";
/// The row of "notifications" that reminds of the day's contracts.
constexpr int32_t kContractsReminder = 3;

std::string Padded(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

/// The biome's scene list; none, reported, when its text is not JSON.
std::optional<engine::DataNode> ParseBiome(const BiomsEntry& biome) {
  try {
    return engine::DataNode::Parse(biome.Json, "biome");
  } catch (const engine::DataError& error) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                Format("The scene list of biome {0} is not JSON: {1}", biome.Id, error.what()));
    return std::nullopt;
  }
}

/// The first of the mobs that is a level boss, by its own type or its base mob's; none without one.
RowRef<ZavuduMobsEntry> FindBoss(const Content& content, const engine::DataNode& mobIds) {
  for (const engine::DataNode& id : mobIds.Items()) {
    if (!id.IsNumber()) continue;
    RowRef<ZavuduMobsEntry> mob =
        content.Get<ZavuduMobsEntry>(static_cast<int32_t>(id.AsInteger()));
    if (!mob) continue;
    const RowRef<ZavuduMobsEntry> typed = mob->MobType ? mob : MobsUtils::GetBaseMob(mob, 1);
    if (typed && MobsUtils::IsUniqueMob(*typed)) return mob;
  }
  return {};
}

int32_t StartOfLocalDay(int32_t now) {
  const int32_t local = now + engine::time::UtcOffsetSeconds();
  return now - ((local % 86400) + 86400) % 86400;
}

}  // namespace

void ContractLevelsProvider::DebugGenerationContracts() {
  if (instance_) instance_->ActualizeContracts(true);
}

void ContractLevelsProvider::OnInit() {
  instance_ = this;
  sharedModel_ = GetSharedObject<ISharedModelManager>();
  commandsManager_ = GetSharedObject<ISharedCommandsManager>();
  filesManager_ = GetSharedObject<FilesManager>();
  RecordFirstStartOfDay();
  if (!IsUnlocked()) return;
  ScheduleReminder();
  ActualizeContracts(false);
}

void ContractLevelsProvider::RecordFirstStartOfDay() {
  const auto recorded = LocalData::GetValueSafe<DateTime>(kScheduledNotificationTime, {});
  if (LocalData::HasValue<DateTime>(kScheduledNotificationTime) &&
      recorded.Date() == DateTime::Today())
    return;
  LocalData::SetValue(kScheduledNotificationTime, DateTime::Now());
}

void ContractLevelsProvider::ScheduleReminder() {
  const std::shared_ptr<Content> content = context->FindContent();
  const auto reminder = content ? content->Get<NotificationsEntry>(kContractsReminder) : nullptr;
  const Ref<NotificationsScheduler> scheduler = TryGetSharedObject<NotificationsScheduler>();
  if (!reminder || !scheduler) return;
  scheduler->Cancel(kContractsReminder);
  const auto firstStart =
      LocalData::GetValueSafe<DateTime>(kScheduledNotificationTime, DateTime::Now());
  scheduler->Add(kContractsReminder, firstStart + TimeSpanFromSeconds(reminder->ScheduleTime),
                 true);
}

bool ContractLevelsProvider::IsPresentLocally(const LevelSceneEntry& scene) {
  const RowRef<BiomsEntry> biom = scene.Biom.Entry();
  const std::optional<std::string> bundle = biom ? biom->TryGetFullBundlePath() : std::nullopt;
  return !bundle || filesManager_->ExistLocally(*bundle);
}

int32_t ContractLevelsProvider::LevelsReached() const {
  return LevelsSharedHelper::LevelsReached(*sharedModel_);
}

bool ContractLevelsProvider::IsUnlocked() {
  if (sharedModel_->GetNode<AbTestSharedModel>()->AbTestId() == ZavuduContentAbTest::NoMeta) {
    return false;
  }
  if (debugUnrestrictedContracts) return true;
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->TryGetSettings<ZavuduGameMainSettingsEntry>() : nullptr;
  const int32_t requirement = settings ? settings->contractsOpenRequirement
                                       : ZavuduGameMainSettingsEntry().contractsOpenRequirement;
  return LevelsReached() >= requirement;
}

void ContractLevelsProvider::MarkUnviewed() { LocalData::SetValue<bool>(kContractsViewed, false); }

void ContractLevelsProvider::ActualizeContracts(bool force) {
  if (!IsUnlocked()) return;
  const int32_t now = GetSharedObject<ITimeManager>()->CurrentTimestamp();
  const auto contracts = sharedModel_->GetNode<ZavuduContractsSharedModel>();
  if (force || contracts->GenerationTimestamp() < StartOfLocalDay(now)) {
    cachedContracts_.reset();
    GenerateContractsCommand command;
    command.timestamp = now;
    commandsManager_->Add(std::move(command));
    ScheduleReminder();
    MarkUnviewed();
    UpdateCache();
    return;
  }
  if (!cachedContracts_) {
    UpdateCache();
    return;
  }
  bool reachable = false;
  UpdateContractCommand update;
  for (auto& [slot, contract] : *cachedContracts_) {
    if (contract.isLevelRequired && LevelsReached() >= contract.RequiredLevel()) {
      reachable = true;
    }
    if (!contract.IsComplete() ||
        contract.slotModel->CompleteTimestamp() + contract.contractType->UpdateTime >= now) {
      continue;
    }
    contract.firstView = true;
    update.slotsIndexes.push_back(slot);
  }
  if (update.slotsIndexes.empty()) {
    if (reachable) UpdateCache();
    return;
  }
  update.timestamp = now;
  commandsManager_->Add(std::move(update));
  MarkUnviewed();
  UpdateCache();
}

const std::map<int32_t, ContractData>& ContractLevelsProvider::UpdateCache() {
  std::map<int32_t, ContractData> result;
  std::set<int32_t> usedScenes;
  for (const RowRef<ContractSlotsEntry>& slot :
       context->FindContent()->GetMap<ContractSlotsEntry>()) {
    if (std::optional<ContractData> contract = DeriveContract(*slot, usedScenes)) {
      result.emplace(slot.Id(), std::move(*contract));
    }
  }
  cachedContracts_ = std::move(result);
  return *cachedContracts_;
}

std::optional<ContractData> ContractLevelsProvider::DeriveContract(const ContractSlotsEntry& slot,
                                                                   std::set<int32_t>& usedScenes) {
  ContractData contract;
  contract.slotEntry = slot;
  contract.slotModel = sharedModel_->GetNode<ContractSlotsSharedModel>(slot.Id);
  if (!contract.slotModel) return std::nullopt;
  contract.firstView = contract.slotModel->FirstGeneration();
  XorRandom random(contract.slotModel->Seed());
  if (LevelsReached() < slot.RequirementLevel) {
    contract.isLevelRequired = true;
    return contract;
  }
  if (cachedContracts_) {
    if (const auto old = cachedContracts_->find(slot.Id); old != cachedContracts_->end()) {
      contract.firstView = old->second.isLevelRequired || old->second.firstView;
      contract.updated = old->second.updated;
    }
  }
  const bool firstGeneration = contract.slotModel->FirstGeneration();
  contract.contractType =
      ContractGeneratorUtils::GenerateTypeForSlot(slot, firstGeneration, random);
  if (!contract.contractType) return std::nullopt;
  const Content& content = *context->FindContent();
  contract.requiredItem = ContractGeneratorUtils::GenerateRequiredItem(
      *contract.contractType, *GetSharedObject<InventoryManager>(), content,
      contract.slotModel->Seed());
  ContractGeneratorScenesFactory factory(
      random, firstGeneration,
      [this](const LevelSceneEntry& scene) { return IsPresentLocally(scene); });
  for (const RowRef<ContractLevelsEntry>& row : content.GetMap<ContractLevelsEntry>()) {
    const RowRef<LevelSceneEntry> scene = row->LevelScene.Entry();
    if (scene && ContractGeneratorUtils::CheckSceneAndItemEquality(*scene, contract.requiredItem)) {
      factory.Add(*row);
    }
  }
  for (int32_t level = 0; level < contract.contractType->LevelsCount; ++level) {
    const RowRef<LevelSceneEntry> scene =
        level == 0 ? factory.DrawFinal(usedScenes) : factory.DrawCommon(usedScenes);
    if (!scene) break;
    usedScenes.insert(scene.Id());
    contract.scenes.insert(contract.scenes.begin(), scene);
  }
  if (contract.scenes.empty()) return std::nullopt;
  UpdateContractBoss(contract);
  return contract;
}

void ContractLevelsProvider::UpdateContractBoss(ContractData& contract) {
  const RowRef<LevelSceneEntry> last = contract.LastScene();
  const RowRef<BiomsEntry> biome = last->Biom.Entry();
  if (!biome || biome->Json.empty()) return;
  const std::optional<engine::DataNode> biomeData = ParseBiome(*biome);
  const engine::DataNode* scenes = biomeData ? biomeData->Find("scenes") : nullptr;
  if (!scenes) return;
  for (const engine::DataNode& scene : scenes->Items()) {
    const engine::DataNode* name = scene.Find("name");
    if (!name || !name->IsText() || name->AsText() != last->SceneName) continue;
    if (const engine::DataNode* mobIds = scene.Find("mobIds")) {
      contract.lastBossEntry = FindBoss(*context->FindContent(), *mobIds);
    }
    return;
  }
}

bool ContractLevelsProvider::HasAvailableContracts() const {
  if (!cachedContracts_) return false;
  for (const auto& [slot, contract] : *cachedContracts_) {
    if (!contract.IsComplete() && !contract.isLevelRequired) return true;
  }
  return false;
}

ContractData* ContractLevelsProvider::FindContract(int32_t slotIndex) {
  if (!cachedContracts_) return nullptr;
  const auto found = cachedContracts_->find(slotIndex);
  return found == cachedContracts_->end() ? nullptr : &found->second;
}

const ContractData* ContractLevelsProvider::GetCurrentContract() {
  if (cachedContracts_) {
    if (const auto found = cachedContracts_->find(CurrentSlotIndex);
        found != cachedContracts_->end()) {
      return &found->second;
    }
  }
  Exc::Report("CONTRACTS", Format("There is no current contract in slot {0}", CurrentSlotIndex));
  return nullptr;
}

int32_t ContractLevelsProvider::GetSeed(int32_t sceneId, int32_t slotIndex) {
  return static_cast<int32_t>(static_cast<uint32_t>(slotIndex) |
                              (static_cast<uint32_t>(sceneId) << 20) |
                              (static_cast<uint32_t>(debugRandomSeed) << 10));
}

LevelArgs ContractLevelsProvider::GetLevelWithOffset(int32_t offset) {
  LevelArgs args;
  args.type = GameStateEnum::Contract;
  const ContractData* contract = GetCurrentContract();
  if (!contract) return args;
  args.contractType = contract->contractType;
  args.contractIndex = contract->slotIndex();
  args.levelIndex = contract->LevelIndex() + offset;
  args.totalLevels = contract->LevelsCount();
  if (args.levelIndex >= 0 && args.levelIndex < args.totalLevels) {
    args.sceneEntry = contract->scenes[args.levelIndex];
    args.hash = GetSeed(args.sceneEntry.Id(), args.contractIndex);
  }
  return args;
}

std::string ContractLevelsProvider::GetTitle(const LevelArgs& level) {
  return FreeText("UI_LevelContract") + " " + GetNumberTitle(level, "-");
}

std::string ContractLevelsProvider::GetNumberTitle(const LevelArgs& level,
                                                   std::string_view divider) {
  return std::to_string(ContractNumber(level.contractIndex)) + std::string(divider) +
         std::to_string(level.levelIndex + 1);
}

int32_t ContractLevelsProvider::ContractNumber(int32_t slotId) const {
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return slotId + 1;
  int32_t place = 0;
  for (const RowRef<ContractSlotsEntry>& slot : content->GetMap<ContractSlotsEntry>()) {
    ++place;
    if (slot.Id() == slotId) return place;
  }
  return slotId + 1;
}

std::string ContractLevelsProvider::ContractName(int32_t slotId) const {
  return FreeText("UI_LevelContract") + " " + std::to_string(ContractNumber(slotId));
}

std::string ContractLevelsProvider::GetStatisticsTitle(const LevelArgs& level) {
  return "c" + Padded(level.contractIndex + 1) + "_" + Padded(level.levelIndex + 1);
}

std::optional<MoneyBatch> ContractLevelsProvider::GetRewardForLevel() {
  const ContractData* contract = GetCurrentContract();
  if (!contract || !contract->IsLastLevel()) return std::nullopt;
  return MoneyBatch(contract->contractType->Reward.Entry());
}

void ContractLevelsProvider::InitializeLevel(Context& level) {
  const ContractData* contract = GetCurrentContract();
  if (!contract || !contract->requiredItem) return;
  InventoryItemModel* item = contract->requiredItem;
  Ref<Context> levelRef = &level;
  // Owned by the level, so that a level left before its player has loaded leaves nothing behind.
  level.AddDisposable(level.events.Subscribe<PlayerLoadedEvent>(
      Action(this,
             [item, levelRef] {
               if (!levelRef) return;
               if (const auto holder = levelRef->TryGetSharedObject<PlayerMobHolder>()) {
                 holder->TryEquipOnMob(item);
               }
             }),
      0, true));
}

ContentLink<SpritesEntry> ContractLevelsProvider::GetBackground(bool win) {
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduUiSettingsEntry>() : nullptr;
  if (!settings) return {};
  return win ? settings->ContractWinBackground : settings->ContractDefeatBackground;
}

void ContractLevelsProvider::ChangeLevel(int32_t levels) {
  DebugChangeLevelCommand command;
  command.levelType = static_cast<int32_t>(GameStateEnum::Contract);
  command.contractIndex = CurrentSlotIndex;
  command.addLevels = levels;
  commandsManager_->Add(std::move(command));
}

void ContractLevelsProvider::DebugSetNextLevel() {
  ChangeLevel(1);
  ResetLevelDebug();
}

void ContractLevelsProvider::DebugSetPreviousLevel() {
  ChangeLevel(-1);
  ResetLevelDebug();
}

}  // namespace zavudu
