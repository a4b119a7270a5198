/*
 * Binds the columns of the condition tables to row fields and keeps the run-time result of a
 * conditional object. A caller stores a result with SetFulfilled, which passes it to the one bound
 * handler together with `obj`. That state is mutable, so the const methods change it. Reset
 * prepares the row for another binding. A condition takes its counter key from
 * ConditionsContentUtils and caches it.
 */
#include "tables/economy/condition_tables.h"

#include <algorithm>

#include "content/rows/table_schema.h"
#include "tables/economy/conditions_content_utils.h"

namespace zavudu {

const TableSchema& ConditionalObjectsEntry::Schema() {
  using Row = ConditionalObjectsEntry;
  // Built on the first call and shared by later ones. No column is bound here: a condition names
  // its object through the Master column of `conditions`.
  static const Table<Row> schema("conditional_objects", {});
  return schema;
}

bool ConditionalObjectsEntry::complexLogic() const {
  // One row with Logic 1 is enough; an object without conditions gives false.
  return std::ranges::any_of(Conditions, [](const auto& row) { return row->Logic == 1; });
}

void ConditionalObjectsEntry::SetFulfilled(bool fulfilled) const {
  // `virgin` lets the first result through even when it equals the stored one, as a first false
  // does, since `fulfilled_` starts as false.
  if (fulfilled == fulfilled_ && !virgin) return;
  fulfilled_ = fulfilled;
  // Without a handler `virgin` stays true. After SetFulfilled(true) with none bound, a handler
  // that is bound later still hears the next true.
  if (!fulfilledHandler_) return;
  // Cleared before the call, so that a Reset inside the handler, which sets it to true again, is
  // not undone afterwards.
  virgin = false;
  // A copy, since the handler may reset this row.
  fulfilledHandler_(std::any(obj), fulfilled);
}

void ConditionalObjectsEntry::SetFulfilledHandler(ConditionalObjectFulfilledHandler handler) const {
  // Binding neither calls the handler nor touches `virgin`. A handler that replaces one that has
  // heard a result waits for a change, unless Reset comes first.
  fulfilledHandler_ = std::move(handler);
}

void ConditionalObjectsEntry::Reset() const {
  obj.reset();
  fulfilledHandler_ = {};
  // The kept result would otherwise silence the next handler when the same value comes again.
  virgin = true;
}

const TableSchema& ConditionsEntry::Schema() {
  using Row = ConditionsEntry;
  static const Table<Row> schema(
      "conditions", {{"conditional_object_id", &Row::ConditionalObjectId, ColumnRole::Master},
                     {"condition_type", &Row::ConditionType},
                     {"description", &Row::Description},
                     {"logic", &Row::Logic},
                     {"negative", &Row::Negative},
                     {"object_id", &Row::ObjectId},
                     {"object_type", &Row::ObjectType},
                     {"sort_val", &Row::SortVal, ColumnRole::Sort},
                     {"status", &Row::Status},
                     {"status_max", &Row::StatusMax}});
  return schema;
}

RowRef<ConditionTypesEntry> ConditionsEntry::type() const { return ConditionType.Entry(); }

const std::string& ConditionsEntry::GetId() const {
  // The optional tells "not worked out" from an empty key, so an empty key is cached too. Later
  // changes to the type or the object id do not reach a kept key.
  if (!id_) id_ = ConditionsContentUtils::GetKey(*this);
  return *id_;
}

const TableSchema& ConditionTypesEntry::Schema() {
  using Row = ConditionTypesEntry;
  static const Table<Row> schema("condition_types",
                                 {{"comparison_type", &Row::ComparisonType},
                                  {"comparison_type_max", &Row::ComparisonTypeMax},
                                  {"key_id", &Row::KeyId},
                                  {"module", &Row::Module},
                                  {"name", &Row::Name},
                                  {"object_type", &Row::ObjectType},
                                  {"relative", &Row::Relative},
                                  {"supported_on_server", &Row::SupportedOnServer},
                                  {"title", &Row::Title}},
                                 {.labels = {"id", "name", "title"}});
  return schema;
}

}  // namespace zavudu
