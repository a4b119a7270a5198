/*
 * Checks that a table finds each row by its id while it grows, loses rows and takes new ones, and
 * that its rows keep the order in which they were added. A std::map of expected pointers stands
 * beside the table as the reference. Comparing addresses and not only ids shows that growth and
 * removal leave the remaining rows where they are.
 */
#include "content/store/content_table.h"

#include <gtest/gtest.h>

#include <map>

#include "content/rows/table_schema.h"

namespace zavudu::testing {
namespace {

struct PlainEntry : ContentItem {
  static const TableSchema& Schema() {
    static const Table<PlainEntry> schema("plain", {});
    return schema;
  }
};

std::shared_ptr<ContentItem> Row(int32_t id) {
  auto row = PlainEntry::Schema().CreateRow();
  row->Id = id;
  return row;
}

/// Ids that crowd the index: runs, negatives, 0, and multiples of large powers of two that a weak
/// hash would send to one slot.
std::vector<int32_t> CrowdedIds() {
  // The groups don't overlap, which the tests rely on, since Add throws on a repeated id.
  std::vector<int32_t> ids;
  for (int32_t i = -50; i < 3000; ++i) ids.push_back(i);
  for (int32_t i = 1; i < 1000; ++i) ids.push_back(i << 20);
  for (int32_t i = 1; i < 300; ++i) ids.push_back(INT32_MIN + i * 4096);
  ids.push_back(INT32_MAX);
  return ids;
}

// The size is compared first, so a row too many in the table is noticed as well as a missing one.
void ExpectHolds(const ContentTable& table, const std::map<int32_t, const ContentItem*>& rows) {
  ASSERT_EQ(table.Rows().size(), rows.size());
  for (const auto& [id, row] : rows) ASSERT_EQ(table.Find(id), row) << id;
}

TEST(ContentTableTest, EveryIdFindsItsRowThroughGrowthAndRemovals) {
  ContentTable table(PlainEntry::Schema());
  std::map<int32_t, const ContentItem*> rows;
  for (const int32_t id : CrowdedIds()) {
    table.Add(Row(id));
    // The map keeps a plain pointer and the table owns the row, so the entry has to leave the map
    // when the row is removed.
    rows[id] = table.Rows().back().get();
  }
  ExpectHolds(table, rows);
  EXPECT_EQ(table.Find(3000), nullptr);
  EXPECT_EQ(table.Find(-51), nullptr);

  std::vector<int32_t> kept;
  for (const int32_t id : CrowdedIds()) {
    // This takes out 0 and negative ids such as -48 too, spreading gaps through the whole index.
    if (id % 3 == 0) {
      table.Remove(id);
      rows.erase(id);
    } else {
      kept.push_back(id);
    }
  }
  ExpectHolds(table, rows);
  EXPECT_EQ(table.Find(0), nullptr);
  std::vector<int32_t> order;
  for (const auto& row : table.Rows()) order.push_back(row->Id);
  // Removal closes the gap and doesn't move the last row into it.
  EXPECT_EQ(order, kept);

  // A removed id is free again, and its new row goes to the end.
  table.Add(Row(0));
  rows[0] = table.Rows().back().get();
  ExpectHolds(table, rows);
}

TEST(ContentTableTest, ARepeatedIdIsRefusedAndChangesNothing) {
  ContentTable table(PlainEntry::Schema());
  // The reserved size is no limit: the table goes on to take 100 rows.
  table.Reserve(2);
  for (int32_t id = 1; id <= 100; ++id) table.Add(Row(id));
  const ContentItem* first = table.Find(7);

  EXPECT_THROW(table.Add(Row(7)), std::invalid_argument);
  EXPECT_EQ(table.Rows().size(), 100u);
  EXPECT_EQ(table.Find(7), first);
}

TEST(ContentTableTest, ARowMadeForAPatchIsFoundAndRemovedUnderItsKey) {
  ContentTable table(PlainEntry::Schema());
  table.Add(Row(1));
  // The row is indexed under 40 while its own Id is still 0, so lookup and removal have to go by
  // the key and not by the Id.
  ContentItem& made = table.FindOrCreate(40);
  EXPECT_EQ(made.Id, 0) << "a new row keeps its own id";
  table.Add(Row(2));
  EXPECT_EQ(table.Find(40), &made);
  EXPECT_EQ(&table.FindOrCreate(40), &made);

  table.Remove(40);
  EXPECT_EQ(table.Find(40), nullptr);
  // Row 2 moves up one place when the row before it goes, and the index has to follow.
  EXPECT_EQ(table.Find(2)->Id, 2);
  EXPECT_EQ(table.Rows().size(), 2u);
}

}  // namespace
}  // namespace zavudu::testing
