/*
 * Builds the expected events from default-constructed sender records and compares them with the
 * event and parameter rows of the content store. Each record is reduced to a code, a name and an
 * ordered parameter list, so the values themselves play no part. The test then looks each event up
 * by its code and turns the row's linked parameters into the same form. Counts of both kinds of
 * row are compared too, so a row that nothing accounts for fails as well as a missing one. The
 * store is read through the running game, which has to be past the consent first.
 */
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/packs/content_packs_statistics.h"
#include "content/store/content.h"
#include "gameplay/heroes/marlo_statistics.h"
#include "meta/city/city_statistics.h"
#include "services/statistics/senders/universal_game_statistics.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "support/app/game_test.h"
#include "tables/settings/statistics_tables.h"

// The shipped analytics catalogue against the parameters that the game's senders put into events.

namespace zavudu::testing {
namespace {

/// One parameter as the catalogue describes it.
struct Parameter {
  std::string title;
  std::string type;
  // On the sender's side this is set when the parameter carries a non-null code name; on the
  // catalogue's side it is the row's own flag.
  bool codeName = false;

  // All three members count, so a parameter with the right title but another type or flag is still
  // a mismatch.
  bool operator==(const Parameter&) const = default;
  // Lets a failed list comparison print readable entries: title "a", type "int" and a set flag
  // give "a (int, slot)".
  friend std::ostream& operator<<(std::ostream& out, const Parameter& parameter) {
    return out << parameter.title << " (" << parameter.type << (parameter.codeName ? ", slot" : "")
               << ")";
  }
};

// Names the alternative that the value holds now; whatever is neither an int32_t nor an EventText
// comes out as "float".
std::string TypeOf(const EventValue& value) {
  if (std::holds_alternative<int32_t>(value)) return "int";
  if (std::holds_alternative<EventText>(value)) return "string";
  return "float";
}

/// An event and the parameters that its sender gives it, in the order it gives them.
struct SentEvent {
  int32_t code;
  std::string name;
  std::vector<Parameter> parameters;
};

// Record has to be default-constructible, and its Describe() has to list its parameters, with
// values of the right types, even when nothing is filled in.
template <class Record>
SentEvent Sent(int32_t code) {
  const EventArguments arguments = Record{}.Describe();
  SentEvent event{code, arguments.name, {}};
  for (const EventArguments::Parameter& each : arguments.parameters) {
    event.parameters.push_back({each.name, TypeOf(each.value), each.codeName != nullptr});
  }
  return event;
}

// This record is read through GetName() and GetArguments() instead of Describe(), and its values
// are told apart only as int or string.
SentEvent SentFileDownload() {
  const FileDownloadStatisticsArgs record;
  SentEvent event{IContentPacksStatistics::FILE_DOWNLOAD, record.GetName(), {}};
  for (const auto& each : record.GetArguments()) {
    const bool number = std::holds_alternative<int32_t>(each.value);
    event.parameters.push_back({each.name, number ? "int" : "string", each.codeName != nullptr});
  }
  return event;
}

/// Every event the game can send, from its senders' own records.
std::vector<SentEvent> SentEvents() {
  using U = UniversalStatistics;
  using Z = ZavuduStatistics;
  using Marlo = MarloGameLogicStatistics;
  using City = ZavuduCityBuilderContentStatistics;
  // Codes and records are paired by hand. A new catalogue event needs an entry here, or the count
  // check in the test fails.
  std::vector<SentEvent> events = {
      Sent<TestFacebookStatisticsArgs>(ZavuduGameMainStatistics::TEST_FACEBOOK),
      Sent<PurchaseStatisticsArgs>(U::PURCHASE),
      Sent<StageStatisticsArgs>(Z::STAGE),
      Sent<SessionStatisticsArgs>(U::SESSION),
      Sent<ResourceStatisticsArgs>(UniversalGameStatistics::RESOURCE),
      Sent<PushStatisticsArgs>(U::PUSH),
      Sent<ItemsStatisticsArgs>(Z::ITEMS),
      Sent<ErrorStatisticsArgs>(U::ERROR),
      Sent<AdmonStatisticsArgs>(U::ADMON),
      Sent<ThreeChestsStatisticsArgs>(Z::THREE_CHESTS),
      Sent<TicketStatisticsArgs>(U::TICKET),
      Sent<BuildStatisticsArgs>(City::BUILD),
      Sent<ContStageStatisticsArgs>(Z::CONT_STAGE),
      Sent<ContRefreshStatisticsArgs>(Z::CONT_REFRESH),
      Sent<ResurrectStatisticsArgs>(Z::RESURRECT),
      Sent<CityStatisticsArgs>(City::CITY),
      SentFileDownload(),
      Sent<UpgradeStatisticsArgs>(Marlo::UPGRADE),
      Sent<ResetStatisticsArgs>(Marlo::RESET),
      Sent<FpsStatisticsArgs>(U::FPS),
      Sent<CoreStageStatisticsArgs>(Marlo::CORE_STAGE),
      Sent<SubscriptionStatisticsArgs>(U::SUBSCRIPTION),
      Sent<Chest24HStatisticsArgs>(Z::CHEST24_H),
      Sent<WheelStatisticsArgs>(Z::WHEEL)};
  // The events without parameters.
  for (const auto& [code, name] : {std::pair{U::FIRST_DAY_ADMONS1, "first_day_admons1"},
                                   {U::FIRST_DAY_ADMONS2, "first_day_admons2"},
                                   {U::FIRST_DAY_ADMONS3, "first_day_admons3"},
                                   {U::FIRST_DAY_ADMONS5, "first_day_admons5"},
                                   {U::FIRST_DAY_ADMONS7, "first_day_admons7"},
                                   {U::FIRST_DAY_ADMONS10, "first_day_admons10"},
                                   {U::FIRST_DAY_ADMONS15, "first_day_admons15"},
                                   {U::SUB_CLAIM, "sub_claim"}}) {
    // The empty list is itself an expectation: a parameter linked to one of these events fails the
    // comparison.
    events.push_back({code, name, {}});
  }
  return events;
}

class StatisticsCatalogueTest : public GameTest {
 protected:
  /// Started and past the consent, so that the content is in.
  void SetUp() override {
    StartGame();
    // A fatal failure here makes GoogleTest skip the test's body, so Store() is not reached
    // without the consent.
    ASSERT_TRUE(GiveConsent());
  }

  const Content& Store() { return *Permanent()->FindContent(); }
};

TEST_F(StatisticsCatalogueTest, EachEventListsTheParametersItsSenderGives) {
  const std::vector<SentEvent> sent = SentEvents();
  // With distinct codes in the list, equal counts and a row found for each code leave no catalogue
  // event unmatched.
  ASSERT_EQ(Store().GetMap<StatEventsEntry>().size(), sent.size());
  size_t linked = 0;
  for (const SentEvent& event : sent) {
    const RowRef<StatEventsEntry> row = Store().Get<StatEventsEntry>(event.code);
    // Fatal, because the row is dereferenced right below.
    ASSERT_TRUE(row) << event.name;
    EXPECT_EQ(row->Name, event.name) << event.code;
    std::vector<Parameter> listed;
    int32_t sort = 0;
    for (const RowRef<StatParamsEntry>& parameter : row->StatParams) {
      EXPECT_EQ(parameter->StatisticEventId.Id(), event.code) << parameter->Title;
      // The exchange hands back the previous Sort while storing this one, so the values must
      // strictly rise from above 0: 1, 2, 5 passes, while 1, 1 or a first 0 fails.
      EXPECT_GT(parameter->Sort, std::exchange(sort, parameter->Sort)) << parameter->Title;
      EXPECT_FALSE(parameter->Description.empty()) << parameter->Title;
      listed.push_back({parameter->Title, parameter->Type, parameter->CodeName});
    }
    // The vectors compare element by element, so the order of the parameters matters as well as
    // their content.
    EXPECT_EQ(listed, event.parameters) << event.name;
    linked += listed.size();
  }
  // No parameter row is left without its event.
  EXPECT_EQ(linked, Store().GetMap<StatParamsEntry>().size());
}

}  // namespace
}  // namespace zavudu::testing
