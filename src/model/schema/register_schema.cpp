/*
 * Registers two things for each model type in a single list: the node that holds its objects, and
 * its types map. Both are derived from the model's own constants, so adding a model here takes its
 * header and its name in the list. Nodes are registered under a key and an id, the maps under a
 * key alone.
 */
#include "model/schema/register_schema.h"

#include <string>

#include "core/registry/type_registry.h"
#include "model/schema/campaign_models.h"
#include "model/schema/city_models.h"
#include "model/schema/condition_models.h"
#include "model/schema/contract_models.h"
#include "model/schema/inventory_models.h"
#include "model/schema/money_models.h"
#include "model/schema/shop_models.h"
#include "model/schema/user_models.h"
#include "model/store/shared_logic_types_map.h"
#include "model/store/shared_model_map_node.h"

namespace zavudu {
namespace {

// Naming both node templates does not instantiate the one that is not chosen.
template <class T>
using NodeFor = std::conditional_t<T::kKeyed, SharedModelMapNode<T>, SingleModelNode<T>>;

/// "SharedModel.MoneySharedMapNode" for a keyed model, "SharedModel.TimeSharedModel" for one
/// alone. The id stays the model's type id.
template <class T>
std::string NodeKey() {
  return "SharedModel." + std::string(T::kType.name) +
         (T::kKeyed ? "SharedMapNode" : "SharedModel");
}

template <class... Models>
void AddModels(TypeRegistry& registry) {
  (registry.Add<ISharedModelNode, NodeFor<Models>>(
       {.key = NodeKey<Models>(), .id = Models::kType.id}),
   ...);
  (registry.Add<ISharedLogicTypesMap, SharedLogicTypesMapOf<Models>>(
       {.key = "SharedModel." + std::string(Models::kType.name) + "SharedLogicTypesMap"}),
   ...);
}

}  // namespace

void RegisterSchema(TypeRegistry& registry) {
  // The two comma folds run from left to right: all nodes in this order, then all maps in the same
  // order. Type ids play no part, as 28 stands before 22 at the start, so moving a name changes
  // the order of the save.
  AddModels<PlayerEnergySharedModel, AdsSharedModel, ConditionalObjectSharedModel,
            ConditionCounterSharedModel, ConditionSharedModel, ZavuduMobSharedModel,
            MoneySharedModel, OfferSharedModel, ShopItemSharedModel, SubscriptionRewardSharedModel,
            SubscriptionSharedModel, ChestWithTimerSharedModel, ContractSlotsSharedModel,
            ZavuduCampaignSharedModel, ZavuduContractsSharedModel, ZavuduEquipmentSharedModel,
            ZavuduInventoryItemSharedModel, TimeSharedModel, BagSharedModel,
            CityProgressSharedModel, CitySharedModel, AbTestSharedModel, SharedUserModelSharedModel,
            UserSharedModel>(registry);
}

}  // namespace zavudu
