#pragma once

#include <memory>
#include <optional>

#include "core/registry/executor_addon.h"
#include "model/bonuses/item_model.h"
#include "model/commands/shared_command.h"

namespace zavudu {

/// See `BonusSharedHelper::AddBonus`.
struct AddBonusCommand : SharedCommand {
  using Controller = class AddBonusController;
  int32_t Amount = 0;
  int32_t BonusId = 0;
  /// Always used; 0 draws as 1.
  int32_t Seed = 0;
  /// 0 rolls the bonus; the id of an element type gives single items of it.
  int32_t Type = 0;
};

class AddBonusController final : public SharedCommandController<AddBonusCommand> {
 public:
  void Execute() override;
};

/// Gives one item that was rolled earlier.
struct AddBonusItemCommand : SharedCommand {
  using Controller = class AddBonusItemCommandController;
  std::shared_ptr<ItemModel> item{};
};

class AddBonusItemCommandController final : public SharedCommandController<AddBonusItemCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

class BonusPlayerModelUtils final : public SharedObject {
 public:
  /// Submits an `AddBonusCommand`.
  void AddBonus(int32_t bonusId, int32_t amount, int32_t seed, int32_t type);

  /// Gives the row `id` of an element type, without a bonus. It writes, and so needs a command.
  std::shared_ptr<ItemModel> AddSingleItem(int32_t id, std::optional<int32_t> randomSeed,
                                           int32_t type, int32_t level, int32_t amount,
                                           int32_t rarity, ISharedModelManager& manager);
};

class BonusExecutorAddon final : public ExecutorAddon {
 public:
  void Execute(Context& context) override { context.GetSharedObject<BonusPlayerModelUtils>(); }
};

}  // namespace zavudu
