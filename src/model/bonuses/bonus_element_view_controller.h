#pragma once

#include <memory>

#include "core/ownership.h"
#include "model/bonuses/item_model.h"
#include "model/bonuses/item_view_data.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zavudu {

class BonusElementController;
class Context;

/// Receives the scene object of an item's 3D model; it belongs to the receiver.
using ItemGraphicsCallback = Delegate<void(engine::SceneObject&)>;

/// What the screens show of the items of one element type. It is registered under the name of the
/// element controller that it serves, made on each request and bound to that controller; the
/// caller owns it.
class BonusElementViewController {
 public:
  virtual ~BonusElementViewController() = default;

  /// A fresh record; null when the item is not shown.
  virtual std::shared_ptr<ItemViewData> GetData(const ItemModel& itemModel) = 0;
  virtual void Init(BonusElementController& controller) = 0;
  /// Loads the bundle of the view data's 3D model and calls back with a new instance of it, later.
  /// Nothing is called back without view data or a model, or when the load or the instance fails.
  virtual void TryCreateGraphics(const ItemModel& itemModel, Context& context,
                                 ItemGraphicsCallback callback);
};

/// The view controller of a `TModelController`, whose items stand for rows of `TEntry`, with view
/// data of class `TViewData`.
template <class TModelController, class TEntry, class TViewData = ItemViewData>
class TypedBonusElementViewController : public BonusElementViewController {
 public:
  /// Null for a hidden element. Otherwise the rarity of the item's result rarity and a count of 1,
  /// then what `OnGetViewData` adds.
  std::shared_ptr<ItemViewData> GetData(const ItemModel& itemModel) final {
    if (itemModel.bonusItemEntry && itemModel.bonusItemEntry->Hidden) return nullptr;
    auto data = std::make_shared<TViewData>();
    data->rarity = itemModel.levelRarity.GetRarity();
    data->count = 1;
    OnGetViewData(itemModel, *data);
    return data;
  }
  /// Keeps the controller when it is a `TModelController`, and none otherwise.
  void Init(BonusElementController& controller) final {
    ModelController = dynamic_cast<TModelController*>(&controller);
  }

  TModelController* ModelController = nullptr;

 protected:
  virtual void OnGetViewData(const ItemModel& /*itemModel*/, TViewData& /*data*/) {}
};

}  // namespace zavudu
