#pragma once

#include "model/store/shared_model.h"

namespace zavudu {

/// Progress through the chapters.
struct ZavuduCampaignSharedModel : SharedModelNode<ZavuduCampaignSharedModel> {
  static constexpr ModelType kType{8, "ZavuduCampaign"};

  MODEL_FIELD(37, int32_t, TotalLevelsComplete);
  /// A mob id; 0 for none.
  MODEL_FIELD(85, int32_t, SelectedHero);
  /// The highest that `TotalLevelsComplete` has been.
  MODEL_FIELD(96, int32_t, MaxLevelsComplete);
  /// Continues taken in this chapter.
  MODEL_FIELD(104, int32_t, ChapterAttempts);
  /// The chapter whose entry has been paid on the chapters map and whose wave has not started
  /// since; 0 when none, as in a save from before it was kept.
  MODEL_FIELD(116, int32_t, PaidChapterEntry);
};

/// One hero, keyed by his mob id.
struct ZavuduMobSharedModel : BaseSharedModel<ZavuduMobSharedModel> {
  static constexpr ModelType kType{29, "ZavuduMob"};
  using BaseSharedModel::BaseSharedModel;

  /// From 1, full, to 0, dead.
  MODEL_FIELD(83, double, Hp);
  MODEL_FIELD(84, int32_t, Level);
  /// Added for a trial run.
  MODEL_FIELD(93, bool, ForTry);
  MODEL_FIELD(94, int32_t, Restores);
};

}  // namespace zavudu
