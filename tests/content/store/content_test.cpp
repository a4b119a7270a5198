/*
 * Checks the content store as game code uses it: tables loaded from JSON, links from row to row,
 * lists of rows gathered through a master column, texts, and the messages left by a miss. The
 * fixture registers its tables first, LoadContent then binds a store, and links are resolved
 * against whichever store is bound when they are read. Much of the file separates what follows the
 * store, such as a plain link or a row's own list, from what keeps its answer, such as a cached
 * link or an edited copy of a list.
 */
#include "support/content/content_test.h"

#include <array>

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content_map.h"
#include "content/store/content_map_fabric.h"
#include "content/store/row_class_names.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Declared ahead because the two row types refer to each other.
struct StopEntry;

struct RouteEntry : ContentItem {
  static const TableSchema& Schema() {
    // Naming "title" among the texts gives the row its Title methods and the fallback key that is
    // made of table, column and id.
    static const Table<RouteEntry> schema("route", {}, {.texts = {"title"}});
    return schema;
  }

  // The list is tied to its own row, whose id selects the stops that belong in it.
  ContentLinks<StopEntry> Stops{*this};
};

struct StopEntry : ContentItemLink {
  static const TableSchema& Schema() {
    // The master column names the route whose list a stop joins; the sort column orders that list.
    static const Table<StopEntry> schema("stop", {{"route", &StopEntry::Route, ColumnRole::Master},
                                                  {"sort", &StopEntry::Sort, ColumnRole::Sort}});
    return schema;
  }

  ContentLink<RouteEntry> Route;
  int32_t Sort = 0;
};

class StoreTest : public ContentTest {
 protected:
  StoreTest() { AddTables<RouteEntry, StopEntry>(Registry()); }
};

// Accepts both lists of row pointers, read through the Id field, and lists of links or references,
// which answer Id().
std::vector<int32_t> Ids(const auto& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) {
    if constexpr (std::is_pointer_v<std::decay_t<decltype(row)>>) {
      ids.push_back(row->Id);
    } else {
      ids.push_back(row.Id());
    }
  }
  return ids;
}

TEST_F(StoreTest, RowsKeepTheFileOrderAndSortBySortThenId) {
  LoadContent(R"({"route": [{"id": 1}, {"id": 2}], "stop": [
      {"id": 12, "route": 1, "sort": 1}, {"id": 10, "route": 1, "sort": 2},
      {"id": 11, "route": 1, "sort": 1}, {"id": 9, "route": 3}]})");
  EXPECT_THAT(Ids(Store().GetMap<StopEntry>()), ElementsAre(12, 10, 11, 9));
  // Stop 9 has no sort value and comes first with 0; 11 and 12 share 1 and are ordered by id. Its
  // route 3 doesn't exist, yet the stop stays in the table.
  EXPECT_THAT(Ids(Store().GetSorted<StopEntry>()), ElementsAre(9, 11, 12, 10));
  EXPECT_THAT(Ids(Store().Get<RouteEntry>(1)->Stops), ElementsAre(11, 12, 10));
  EXPECT_TRUE(Store().Get<RouteEntry>(2)->Stops.NullOrEmpty());

  // The list was already read above, so it must be gathered again once the table loses a row.
  Store().TryGetMap(typeid(StopEntry))->Remove(12);
  EXPECT_THAT(Ids(Store().Get<RouteEntry>(1)->Stops), ElementsAre(11, 10));
}

// A walk that removes a row as it goes, as a patch does, goes on over the list it started with.
TEST_F(StoreTest, AWalkOverALinkListOutlivesAChangeItCauses) {
  LoadContent(R"({"route": [{"id": 1}], "stop": [{"id": 10, "route": 1}, {"id": 11, "route": 1},
      {"id": 12, "route": 1}]})");
  const auto& stops = Store().Get<RouteEntry>(1)->Stops;
  std::vector<int32_t> walked;
  for (const auto& stop : stops) {
    walked.push_back(stop.Id());
    // From here the list itself counts two stops, while the loop still goes on to reach the
    // removed 12.
    if (walked.size() == 1) Store().TryGetMap(typeid(StopEntry))->Remove(12);
    EXPECT_EQ(stops.Count(), 2);
  }
  EXPECT_THAT(walked, ElementsAre(10, 11, 12));
  EXPECT_THAT(Ids(stops), ElementsAre(10, 11));
}

TEST_F(StoreTest, AMissingTargetLeavesAnEmptyItem) {
  LoadContent(R"({"sound": [{"id": 4}, {"id": 6}], "sound_groups": [{"id": 1}],
      "sound_groups_sounds": [{"id": 3, "sound_group": 1, "sound": 4},
      {"id": 2, "sound_group": 1, "sound": 5}, {"id": 1, "sound_group": 1, "sound": 6}]})");
  const auto& sounds = Store().Get<SoundGroupsEntry>(1)->Sounds;
  // The order is that of the link rows, 1 to 3, not of the sounds. Link 2 points at the absent
  // sound 5 and leaves an item with id 0, so the positions still match the links. Using that item
  // is what throws.
  EXPECT_THAT(Ids(sounds), ElementsAre(6, 0, 4));
  EXPECT_EQ(sounds.TryGetValue(4), sounds[2]);
  EXPECT_THROW(sounds[1]->ToString(), MissingRowError);
}

// An edited copy keeps its edits, and the row its own list.
TEST_F(StoreTest, ACopyOfALinkListIsEditedOnItsOwn) {
  LoadContent(R"({"route": [{"id": 1}, {"id": 2}], "stop": [{"id": 10, "route": 1, "sort": 2},
      {"id": 11, "route": 1, "sort": 1}, {"id": 12, "route": 2, "sort": 3}]})");
  const RowRef<RouteEntry> route = Store().Get<RouteEntry>(1);
  auto stops = route->Stops;
  EXPECT_FALSE(stops.Cached());
  // Builds the copy's own list; until then it answers from the store.
  stops.Cache();
  EXPECT_TRUE(stops.Cached());
  EXPECT_THAT(Ids(stops.ContentItems()), ElementsAre(11, 10));

  const RowRef<StopEntry> other = Store().Get<StopEntry>(12);
  stops.AddItem(other);
  // The items are 11, 10, 12 at this point, and are put back in reverse.
  stops.SetItems({stops[2], stops[1], stops[0]});
  EXPECT_THAT(Ids(stops), ElementsAre(12, 10, 11));
  EXPECT_THAT(Ids(route->Stops), ElementsAre(11, 10));
  Store().TryGetMap(typeid(StopEntry))->Remove(10);
  EXPECT_THAT(Ids(stops), ElementsAre(12, 10, 11));
  stops.Sort();
  // Row 10 has left the table, but the copy still holds it and can read its sort value of 2, which
  // places it between 11 and 12.
  EXPECT_THAT(Ids(stops), ElementsAre(11, 10, 12));

  stops.Reset();
  EXPECT_FALSE(stops.Cached());
  // After the reset the copy asks the store again and finds that 10 is gone.
  EXPECT_THAT(Ids(stops), ElementsAre(11));
  auto fresh = route->Stops;
  fresh.AddItem(other);
  // Adding to a copy that was not built yet starts from an empty list: the route's own stop 11 is
  // not in it.
  EXPECT_THAT(Ids(fresh), ElementsAre(12));
  // Stop 12 belongs to route 2, whose list is untouched by its being added to the copies.
  EXPECT_TRUE(Store().Get<RouteEntry>(2)->Stops.ContentItems().size() == 1);
}

TEST_F(StoreTest, ATargetListIsSetAndSortedIntoLinkOrder) {
  LoadContent(R"({"sound": [{"id": 4}, {"id": 5}, {"id": 6}], "sound_groups": [{"id": 1}],
      "sound_groups_sounds": [{"id": 3, "sound_group": 1, "sound": 4},
      {"id": 2, "sound_group": 1, "sound": 5}, {"id": 1, "sound_group": 1, "sound": 6}]})");
  const auto& own = Store().Get<SoundGroupsEntry>(1)->Sounds;
  const RowRef<SoundEntry> four = Store().Get<SoundEntry>(4);
  const RowRef<SoundEntry> five = Store().Get<SoundEntry>(5);
  const RowRef<SoundEntry> six = Store().Get<SoundEntry>(6);

  // Items in reverse link order, with the links found only when sorting.
  auto sounds = own;
  // Links 1, 2 and 3 lead to sounds 6, 5 and 4, so this order is exactly the reverse. Sort has to
  // look up the links before it can put the items in line.
  sounds.SetItems({four, five, six});
  EXPECT_FALSE(sounds.Cached());
  sounds.Sort();
  EXPECT_THAT(Ids(sounds), ElementsAre(6, 5, 4));
  EXPECT_THAT(Ids(sounds.ContentItems()), ElementsAre(1, 2, 3));

  // Links set by hand leave the items; no links empty them.
  auto edited = own;
  // Link 3 and then link 1, which gives sounds 4 and 6.
  edited.SetLinks(std::vector{edited.Links()[2], edited.Links()[0]});
  EXPECT_EQ(edited.Count(), 2);
  EXPECT_THAT(Ids(edited), ElementsAre(4, 6));
  edited.AddItem(five);
  EXPECT_THAT(Ids(edited), ElementsAre(4, 6, 5));
  edited.Sort();
  EXPECT_THAT(Ids(edited.Links()), ElementsAre(1, 3));
  // Sound 5 was added without a link, so it has no place in the link order and stays behind the
  // linked items.
  EXPECT_THAT(Ids(edited), ElementsAre(6, 4, 5));
  edited.SetLinks(std::nullopt);
  EXPECT_EQ(edited.Count(), 2);
  EXPECT_TRUE(edited.Items().empty());
  EXPECT_EQ(edited.TryGetValue(4), nullptr);

  // An unbuilt copy that is only given a link starts from that link alone.
  auto added = own;
  added.AddItem(RowRef<SoundGroupsSoundsEntry>(Store().Get<SoundGroupsSoundsEntry>(2)));
  EXPECT_THAT(Ids(added), ElementsAre(5));
  EXPECT_THAT(Ids(own), ElementsAre(6, 5, 4));

  // The same list over a link class given as a value answers the same rows.
  const ContentLinksGeneric<SoundEntry> generic(*Store().Get<SoundGroupsEntry>(1),
                                                typeid(SoundGroupsSoundsEntry));
  EXPECT_THAT(Ids(generic), ElementsAre(6, 5, 4));
  EXPECT_THAT(Ids(generic.Links()), ElementsAre(1, 2, 3));
}

TEST_F(StoreTest, LinksFollowTheBoundStoreWhileCachedOnesKeepTheirAnswer) {
  const ContentLink<SoundEntry> link = 1;
  // A cached link is resolved when it is made. No store is bound yet, so it stays null even after
  // the content is loaded below.
  const CachedContentLink<SoundEntry> early = 1;
  EXPECT_TRUE(early.IsNull());
  EXPECT_THROW(link->ToString(), MissingRowError);

  LoadContent(R"({"sound": [{"id": 0}, {"id": 1, "bundle": "old"}]})");
  const CachedContentLink<SoundEntry> cached = link;
  EXPECT_EQ(cached->GetFullBundlePath(), "content/sound/bundle/old");
  EXPECT_TRUE(early.IsNull());
  // Id 0 means no link, even though a row with id 0 is loaded.
  EXPECT_FALSE(ContentLink<SoundEntry>(0));
  EXPECT_FALSE(Store().Get<SoundEntry>(0)->TryGetFullBundlePath());

  // Loading again binds a new store: the plain link finds the new row, while the cached one still
  // holds the row of the former store.
  LoadContent(R"({"sound": [{"id": 1, "bundle": "new"}]})");
  EXPECT_EQ(link->Bundle, "new");
  EXPECT_EQ(cached->Bundle, "old");

  // Without a store a link is simply null; asking it doesn't throw.
  permanent_->content.reset();
  EXPECT_TRUE(link.IsNull());
}

TEST_F(StoreTest, TextsFallBackOnTheirKey) {
  LoadContent(R"({"route": [{"id": 1, "title": "Harbour"}, {"id": -3}]})");
  EXPECT_EQ(Store().Get<RouteEntry>(1)->ToString(), "RouteEntry: Title: Harbour; Id: 1;");
  EXPECT_EQ(Store().Get<RouteEntry>(-3)->Title(), "route.title.-3");
  // The stop table has no text columns, so the text is refused and the call returns false.
  EXPECT_FALSE(ContentMap::SetLocale("stop", "title", "1", "Pier"));
  EXPECT_TRUE(ContentMap::SetLocale("route", "title", "-3", "Hill"));
  EXPECT_EQ(Store().Get<RouteEntry>(-3)->TryGetTitle(), "Hill");
}

TEST_F(StoreTest, TheLaterRowOwnsATechTitle) {
  LoadContent(R"({"anchors": [{"id": 2, "tech_title": "hand"}, {"id": 1, "tech_title": "hand"},
                              {"id": 3}]})");
  // Later means later in the file: id 1 is lower but comes second. Row 3 has no title and isn't
  // counted among the titled ones.
  EXPECT_EQ(Store().TryGet<AnchorsEntry>("hand").Id(), 1);
  EXPECT_EQ(Store().GetTechTitled<AnchorsEntry>().size(), 1u);
}

// Messages name a row class as the registry keys its table, without "Fabric"; a class whose table
// no registry has named goes by its class name.
TEST_F(StoreTest, MissesAreWarnedOfOrReportedByTheRowClassesFullName) {
  // The qualified key has to be in the registry before the class names are learned from it.
  Registry().QualifyKeys<IContentMapFabric>(
      std::array<std::string_view, 1>{"AudioModule.SoundEntryFabric"});
  LearnRowClassNames(Registry());
  EXPECT_EQ(RowClassName(typeid(StopEntry)), "StopEntry");
  // Empties the log, so that what is checked below comes from the two reads alone.
  TakeLog();
  EXPECT_TRUE(Store().GetMap<SoundEntry>().empty());
  EXPECT_TRUE(Store().GetSorted<SoundEntry>().empty());
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Empty table  for AudioModule.SoundEntry"),
                                     HasSubstr("Empty sorted list for AudioModule.SoundEntry")));

  LoadContent(R"({"sound": [{"id": 1}]})");
  // A second table for the same class is reported as a copy, and the row loaded before is still
  // there.
  Store().Add(ContentTable(SoundEntry::Schema()));
  EXPECT_EQ(Store().GetSorted<SoundEntry>().size(), 1u);
  // This lookup leaves no report; of the two misses for id 0, the one listed below is the next,
  // with its "for the shot".
  EXPECT_FALSE(ContentMap::TryGetOptional(Store().GetMap<SoundEntry>(), 0));
  EXPECT_FALSE(ContentMap::TryGet(Store().GetMap<SoundEntry>(), 0, false, "for the shot"));
  EXPECT_FALSE(ContentMap::ContainsKey(Store().GetMap<SoundEntry>(), 7));
  std::vector<std::pair<std::string, std::string>> reports;
  for (const ExceptionArgs& report : TakeReports()) reports.emplace_back(report.key, report.title);
  EXPECT_THAT(
      reports,
      ElementsAre(
          Pair("RUNTIME_WARNING", "copy of table AudioModule.SoundEntry"),
          Pair("CONTENT_MISSING_DATA", "Unable to get AudioModule.SoundEntry by id 0 for the shot"),
          Pair("CONTENT_MISSING_DATA", "Unable to get AudioModule.SoundEntry by id 7")));
}

}  // namespace
}  // namespace zavudu::testing
