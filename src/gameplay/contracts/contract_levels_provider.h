#pragma once

#include <map>
#include <optional>
#include <set>

#include "gameplay/contracts/contract_data.h"
#include "gameplay/levels/levels_provider.h"

namespace zavudu {

class FilesManager;
class ISharedCommandsManager;
class ISharedModelManager;

/// The levels of daily contracts, level type 2. Once a day the slots get new seeds; from each seed
/// the device derives the contract's type, scenes, required item and boss, and keeps them cached.
class ContractLevelsProvider final : public LevelsProvider {
 public:
  /// The last provider started, for developer methods.
  static inline Ref<ContractLevelsProvider> instance_;
  /// Contracts open whatever the campaign progress.
  static inline bool debugUnrestrictedContracts = false;
  /// Generates the day's contracts anew in the last provider started. A developer method.
  static void DebugGenerationContracts();
  /// Toggles `debugUnrestrictedContracts`. A developer method.
  static void DebugUnrestrictedContracts() {
    debugUnrestrictedContracts = !debugUnrestrictedContracts;
  }

  std::string GetTitle(const LevelArgs& level) override;
  /// The contract's number, divider, level index + 1.
  std::string GetNumberTitle(const LevelArgs& level, std::string_view divider) override;
  /// The number that a player reads for the contract of a slot: its card's place in the list, from
  /// 1. The slot ids start at 1, so their index + 1 would number the first card 2. A slot that the
  /// content does not have keeps its id + 1.
  int32_t ContractNumber(int32_t slotId) const;
  /// The contract's own name, as its card, HUD and result screens show it: the localised
  /// "UI_LevelContract", a blank, then `ContractNumber` (for example "Contract 1").
  std::string ContractName(int32_t slotId) const;
  /// "c{0:D2}_{1:D2}", such as c02_03.
  std::string GetStatisticsTitle(const LevelArgs& level) override;
  LevelArgs GetLevelWithOffset(int32_t offset) override;
  /// The type's reward when the contract is at its last level.
  std::optional<MoneyBatch> GetRewardForLevel() override;
  void InitializeLevel(Context& level) override;
  ContentLink<SpritesEntry> GetBackground(bool win) override;
  void DebugSetNextLevel() override;
  void DebugSetPreviousLevel() override;

  /// Locked for the A/B test 8, else open from `contractsOpenRequirement` campaign levels.
  bool IsUnlocked();
  /// Generates the day's seeds when due (or forced), refreshes the finished contracts whose time
  /// has come, and rebuilds the cache when needed.
  void ActualizeContracts(bool force);
  /// Derives every contract anew; the result replaces the cache.
  const std::map<int32_t, ContractData>& UpdateCache();
  /// Empty until the first actualisation.
  const std::optional<std::map<int32_t, ContractData>>& Contracts() const {
    return cachedContracts_;
  }
  /// The cached contract of a slot, whose flags the contracts list keeps; none without one.
  ContractData* FindContract(int32_t slotIndex);
  bool HasAvailableContracts() const;
  /// The contract of `CurrentSlotIndex`; none without one, which is reported.
  const ContractData* GetCurrentContract();
  static int32_t GetSeed(int32_t sceneId, int32_t slotIndex);

  /// Set by the contracts list before it asks for a contract level.
  int32_t CurrentSlotIndex = 0;

 protected:
  void OnInit() override;

 private:
  /// The campaign levels that opened contracts: the most ever complete, so that a lost stage,
  /// which sends the player back to its first level, locks no contract again.
  int32_t LevelsReached() const;
  void MarkUnviewed();
  /// Keeps "SCHEDULED_NOTIFICATION_TIME" at the first start of today.
  static void RecordFirstStartOfDay();
  /// Moves the contracts reminder (notification 3) to its delay after today's first start.
  void ScheduleReminder();
  /// The scene's biome bundle is on the device; a scene without one is built in.
  bool IsPresentLocally(const LevelSceneEntry& scene);
  std::optional<ContractData> DeriveContract(const ContractSlotsEntry& slot,
                                             std::set<int32_t>& usedScenes);
  void UpdateContractBoss(ContractData& contract);
  void ChangeLevel(int32_t levels);

  Ref<ISharedModelManager> sharedModel_;
  Ref<ISharedCommandsManager> commandsManager_;
  Ref<FilesManager> filesManager_;
  std::optional<std::map<int32_t, ContractData>> cachedContracts_;
};

}  // namespace zavudu
