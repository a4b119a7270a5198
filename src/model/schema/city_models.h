#pragma once

#include "model/store/shared_model.h"

namespace zavudu {

/// The city that the player is building.
struct CitySharedModel : SharedModelNode<CitySharedModel> {
  static constexpr ModelType kType{20, "City", "Vornhelm.ContentBase"};

  MODEL_FIELD(53, int32_t, CityIndex);
  /// Income accrues from here; 1 right after arriving in the first city.
  MODEL_FIELD(60, int32_t, InteractMoment);
  /// What had accrued by then.
  MODEL_FIELD(61, int32_t, Income);
  /// 1 until the player has looked at the city.
  MODEL_FIELD(66, int32_t, FirstEntry);
};

/// One building of the current city, keyed by its index.
struct CityProgressSharedModel : BaseSharedModel<CityProgressSharedModel> {
  static constexpr ModelType kType{21, "CityProgress", "Vornhelm.ContentBase"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(54, int32_t, Invest);
};

}  // namespace zavudu
