#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct ConditionalObjectsEntry;

/// An activated conditional object, keyed by its row id.
struct ConditionalObjectSharedModel : BaseSharedModel<ConditionalObjectSharedModel> {
  static constexpr ModelType kType{6, "ConditionalObject"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(11, int32_t, ConditionalObjectId);

  ContentLink<zavudu::ConditionalObjectsEntry> ConditionalObjectsEntry() const {
    return ConditionalObjectId();
  }
};

/// A relative condition of an activated object, keyed by its row id.
struct ConditionSharedModel : BaseSharedModel<ConditionSharedModel> {
  static constexpr ModelType kType{4, "Condition"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(4, int32_t, ConditionId);
  MODEL_FIELD(5, ModelText, ConditionalObjectId);
  MODEL_FIELD(6, int32_t, ConditionTypeId);
  /// The counter's status when the object was activated.
  MODEL_FIELD(7, int64_t, StartingStatus);

  const ModelText& ParentId() const { return ConditionalObjectId(); }
};

/// A tracked status, keyed by its type's key, with "_object" when it names one.
struct ConditionCounterSharedModel : BaseSharedModel<ConditionCounterSharedModel> {
  static constexpr ModelType kType{5, "ConditionCounter"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(8, int32_t, ConditionTypeId);
  MODEL_FIELD(9, int32_t, ObjectId);
  MODEL_FIELD(10, int64_t, Status);

  /// The conditions engine has queued its removal. Neither recorded nor saved.
  bool MarkedForRemove = false;
};

}  // namespace zavudu
