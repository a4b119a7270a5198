#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/context/context_instance.h"
#include "model/bonuses/bonus_element_controller.h"

namespace zavudu {

/// Finds the controller of an element type.
class BonusElementsUtils final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// By the id of the type's row; the default controller for a type without its own.
  BonusElementController& Get(int32_t id) const;
  BonusElementController& Get(const ItemModel& dataBonus) const { return Get(dataBonus.typeId()); }

  ExtractMode GetExtractMode(const BonusRollArgs& args, const ItemModel& itemModel) const {
    return Get(itemModel).GetExtractMode(args, itemModel);
  }
  /// Gives the items, in order, to the model of `args`.
  void AddToModel(const BonusRollArgs& args, const ItemList& items) const;

  /// Null when no controller makes items from entries of that class.
  std::shared_ptr<ItemModel> CreateFromModel(
      std::shared_ptr<const AbstractSharedModel> source) const;
  void AssignComponents(ItemModel& itemModel, BonusElementController& controller) const;

 private:
  void Initialize() override;
  void File(BonusElementController& controller);

  std::vector<std::unique_ptr<BonusElementController>> owned_;
  BonusElementController* defaultController_ = nullptr;
  std::unordered_map<int32_t, BonusElementController*> controllers_;
  std::unordered_map<std::type_index, BonusElementController*> controllersByType_;
  std::vector<std::unique_ptr<IBonusElementComponentAssigner>> componentAssigners_;
};

}  // namespace zavudu
