#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/context/context_instance.h"
#include "core/registry/registered_type.h"
#include "foundation/collections/ordered_map.h"
#include "model/bonuses/bonus_element_controller.h"
#include "model/bonuses/bonus_element_view_controller.h"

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

  /// A new view controller, bound to `controller`, of the class registered under the controller's
  /// name; null when none is. Nothing is cached.
  std::unique_ptr<BonusElementViewController> GetViewController(
      BonusElementController& controller) const;
  std::unique_ptr<BonusElementViewController> GetViewController(const ItemModel& dataBonus) const {
    return GetViewController(Get(dataBonus));
  }
  /// What the screens show of the item; null when its type has no view controller or the item is
  /// not shown.
  std::shared_ptr<ItemViewData> GetViewData(const ItemModel& dataBonus) const;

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
  /// The view controllers' classes by the name of the controller they serve.
  OrderedMap<std::string, TypeDescriptor<BonusElementViewController>> viewTypes_;
};

}  // namespace zavudu
