#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct MoneyEntry;

/// One currency, keyed by its row id.
struct MoneySharedModel : BaseSharedModel<MoneySharedModel> {
  static constexpr ModelType kType{2, "Money"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(1, int32_t, Value);
  MODEL_FIELD(13, int32_t, EntryId);
  /// True until some of it is first added.
  MODEL_FIELD(64, bool, Virgin);

  ContentLink<zavudu::MoneyEntry> MoneyEntry() const { return EntryId(); }
};

/// When energy last changed; the amount itself is a currency.
struct PlayerEnergySharedModel : SharedModelNode<PlayerEnergySharedModel> {
  static constexpr ModelType kType{28, "PlayerEnergy", "Vornhelm.GameLogic"};

  /// The next restore is counted from here.
  MODEL_FIELD(81, int32_t, InteractMoment);
};

using MoneyValueChangedArgs = ChangedArgs<MoneySharedModel, int32_t>;

}  // namespace zavudu
