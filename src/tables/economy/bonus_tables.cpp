/*
 * Describes loot tables and turns the text of an element into the id of what it drops. A bonus
 * owns its elements; the type of an element says which table its `object` belongs to, and
 * `GetLink` builds the typed link from the id that `ObjectId()` parses. An element can point to a
 * further bonus, so loot tables can nest.
 */
#include "tables/economy/bonus_tables.h"

#include "assets/tables/graphics_tables.h"
#include "content/rows/table_schema.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {

const TableSchema& BonusEntry::Schema() {
  using Row = BonusEntry;
  static const Table<Row> schema("bonus", {{"admin_title", &Row::AdminTitle},
                                           {"drop_size_max", &Row::DropSizeMax},
                                           {"drop_size_min", &Row::DropSizeMin}});
  return schema;
}

const TableSchema& BonusElementsEntry::Schema() {
  using Row = BonusElementsEntry;
  // For an element without a weight, leaving the probability at 0 makes it certain:
  // `ProbabilitySafe()` turns 0 into 100, while 25 stays 25 and -1 stays -1. Switching such an
  // element off takes a negative number.
  static const Table<Row> schema("bonus_elements", {{"as_bonus", &Row::AsBonus},
                                                    {"bag", &Row::Bag},
                                                    {"bonus", &Row::Bonus, ColumnRole::Master},
                                                    {"hidden", &Row::Hidden},
                                                    {"object", &Row::Object},
                                                    {"probability", &Row::Probability},
                                                    {"rarity", &Row::Rarity},
                                                    {"sort", &Row::Sort, ColumnRole::Sort},
                                                    {"type", &Row::Type},
                                                    {"value", &Row::Value},
                                                    {"weight", &Row::Weight}});
  return schema;
}

// The text is parsed anew on each call. "42" gives 42; a failed parse gives 0 and no error, so a
// caller cannot tell it from a stored "0". `GetLink` passes the result on as it is, and its caller
// must choose the `T` that matches `Type`.
int32_t BonusElementsEntry::ObjectId() const { return TryParseInt(Object).value_or(0); }

const TableSchema& BonusElementTypeEntry::Schema() {
  using Row = BonusElementTypeEntry;
  // `model_id` maps to a link to an item model, not to a bare number as its name suggests.
  static const Table<Row> schema("bonus_element_type", {{"admin_title", &Row::AdminTitle},
                                                        {"group_on_receive", &Row::GroupOnReceive},
                                                        {"model_id", &Row::ModelId},
                                                        {"object_type", &Row::ObjectType},
                                                        {"sort", &Row::Sort, ColumnRole::Sort},
                                                        {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& RarityEntry::Schema() {
  using Row = RarityEntry;
  static const Table<Row> schema("rarity",
                                 {{"color", &Row::Color}, {"sort", &Row::Sort, ColumnRole::Sort}},
                                 {.texts = {"title"}});
  return schema;
}

}  // namespace zavudu
