/*
 * Sorts the registered element controllers into lookup tables once, in `Initialize`, and forwards
 * later requests to the one that fits. `owned_` holds the controllers, and the maps by row id and
 * by model class only point to them. View controllers work differently: just their classes are
 * kept, and an object is made for each request.
 */
#include "model/bonuses/bonus_elements_utils.h"

#include <stdexcept>

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/store/abstract_shared_model.h"

namespace zavudu {

void BonusElementsUtils::Initialize() {
  const IAssemblyScanner& scanner = *context->assemblyScanner;
  for (const auto& [name, type] : scanner.GetTypesMapByNameSafe<BonusElementController>()) {
    BonusElementController& controller = *owned_.emplace_back(type.Create());
    // Needed before `File`, which finds the type's row by this name; `GetViewController` later
    // uses it as its key.
    controller.TypeId = name;
    File(controller);
  }
  viewTypes_ = scanner.GetTypesMapByNameSafe<BonusElementViewController>();
  componentAssigners_ =
      AssemblyScannerUtils::CreateInstances<IBonusElementComponentAssigner>(scanner);
}

void BonusElementsUtils::File(BonusElementController& controller) {
  const std::type_info* modelType = controller.ModelType();
  // `emplace` reports false when the model class is already taken. Controllers without a model
  // class skip this test.
  if (modelType && !controllersByType_.emplace(*modelType, &controller).second) {
    throw std::logic_error("Two bonus element controllers serve " + TypeName(*modelType));
  }
  // Tested before the row lookup, because the default controller has no row and would end in the
  // warning.
  if (controller.TypeId == BonusElementType::Default) {
    defaultController_ = &controller;
  } else if (const auto row = context->content->TryGet<BonusElementTypeEntry>(controller.TypeId)) {
    controllers_[row->Id] = &controller;
  } else {
    // Not reachable by id, but a controller with a model class still serves `CreateFromModel`, as
    // it was entered above.
    Log::Warning("Missing entry for bonus type {0}", controller.TypeId);
  }
}

BonusElementController& BonusElementsUtils::Get(int32_t id) const {
  if (const auto found = controllers_.find(id); found != controllers_.end()) return *found->second;
  if (!defaultController_) throw std::logic_error(Format("Unsupported bonus type:{0}", id));
  return *defaultController_;
}

std::unique_ptr<BonusElementViewController> BonusElementsUtils::GetViewController(
    BonusElementController& controller) const {
  const auto* type = viewTypes_.Find(controller.TypeId);
  if (!type) return nullptr;
  std::unique_ptr<BonusElementViewController> view(type->Create());
  view->Init(controller);
  return view;
}

std::shared_ptr<ItemViewData> BonusElementsUtils::GetViewData(const ItemModel& dataBonus) const {
  const std::unique_ptr<BonusElementViewController> view = GetViewController(dataBonus);
  // The view controller is destroyed on return; the data is shared and outlives it.
  return view ? view->GetData(dataBonus) : nullptr;
}

void BonusElementsUtils::AddToModel(const BonusRollArgs& args, const ItemList& items) const {
  for (const auto& item : items) Get(*item).AddToModel(args, *item);
}

std::shared_ptr<ItemModel> BonusElementsUtils::CreateFromModel(
    std::shared_ptr<const AbstractSharedModel> source) const {
  const AbstractSharedModel& node = *source;
  // `typeid` on the reference gives the entry's actual class, and the match is exact: a class
  // derived from a controller's `ModelType` is not found.
  const auto found = controllersByType_.find(typeid(node));
  return found == controllersByType_.end() ? nullptr : found->second->CreateFromModel(source);
}

void BonusElementsUtils::AssignComponents(ItemModel& itemModel,
                                          BonusElementController& controller) const {
  for (const auto& assigner : componentAssigners_) assigner->TryAddComponent(itemModel, controller);
}

}  // namespace zavudu
