#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership.h"
#include "tables/row_types.h"

namespace zavudu {

/// Hears the result of a conditional object, with the `obj` that is bound to it.
using ConditionalObjectFulfilledHandler = Delegate<void(const std::any& obj, bool fulfilled)>;

/// The values of `ComparisonType`, and then those of `ComparisonTypeMax`.
struct ConditionComparisonType {
  enum : int32_t { EQUALS = 0, MORE_OR_EQUALS = 1, MORE = 2, LESS = 0, LESS_OR_EQUALS = 1 };
};

/// The conditions under which something is active, and their last result.
struct ConditionalObjectsEntry : ContentItem {
  static const TableSchema& Schema();

  const std::vector<RowRef<ConditionsEntry>>& sortedConditions() const {
    return Conditions.Items();
  }
  /// True when the conditions form groups, of which one must hold.
  bool complexLogic() const;

  bool Fulfilled() const { return fulfilled_; }
  /// A bound handler hears the first result, and after that only changes.
  void SetFulfilled(bool fulfilled) const;
  void SetFulfilledHandler(ConditionalObjectFulfilledHandler handler) const;
  /// Forgets `obj` and the handler. The last result stays.
  void Reset() const;

  ContentLinks<ConditionsEntry> Conditions{*this};
  /// What is bound to these conditions.
  mutable std::any obj;
  /// True until a handler has heard a result.
  mutable bool virgin = true;

 private:
  mutable ConditionalObjectFulfilledHandler fulfilledHandler_;
  mutable bool fulfilled_ = false;
};

/// One test on a counter.
struct ConditionsEntry : ContentItemLink {
  static const TableSchema& Schema();

  RowRef<ConditionTypesEntry> type() const;
  /// The key of the counter, worked out on the first call and kept, so that a type that is
  /// missing is reported once. Main thread.
  const std::string& GetId() const;

  ContentLink<ConditionalObjectsEntry> ConditionalObjectId;
  ContentLink<ConditionTypesEntry> ConditionType;
  std::string Description;
  /// 1 ends a group of conditions that must all hold.
  int32_t Logic = 0;
  Flag Negative;
  /// What the counter is about: a shop item, an offer, a currency.
  int32_t ObjectId = 0;
  std::string ObjectType;
  int32_t SortVal = 0;
  /// The target value.
  int32_t Status = 0;
  /// The upper bound; none when it is 0 and below `Status`.
  int32_t StatusMax = 0;

 private:
  mutable std::optional<std::string> id_;
};

/// What a counter measures, and how it is compared.
struct ConditionTypesEntry : ContentItem {
  static const TableSchema& Schema();

  /// Whether there is a counter for each object.
  bool HasObjectId() const { return !ObjectType.empty(); }

  int32_t ComparisonType = 0;
  int32_t ComparisonTypeMax = 0;
  /// The counter's key, and the name of its status tracker.
  std::string KeyId;
  int32_t Module = 0;
  std::string Name;
  std::string ObjectType;
  /// Counts from the value that the counter had when the condition started.
  Flag Relative;
  Flag SupportedOnServer;
  std::string Title;
};

}  // namespace zavudu
