/*
 * Follows events from the hub through the waiting queue and the sending list to the posts a test
 * server receives. The tests cover the content and numbering of records, the pause between posts,
 * the reply that confirms a batch, and what survives a restart. Unsent records sit in the
 * StatisticsModel of the root context and in the preferences, so they outlive both a rebuilt
 * permanent context and a restart. The last tests drive ClickhouseManager directly to check which
 * record gives way in a full queue.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/files/preferences.h"
#include "foundation/text/strings.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/user_models.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/clickhouse/clickhouse_statistics_sender.h"
#include "services/statistics/clickhouse/statistics_model.h"
#include "services/statistics/statistics_test.h"
#include "support/engine/engine_test.h"

namespace zavudu::testing {
namespace {

using ClickhouseTest = StatisticsTest;

TEST_F(ClickhouseTest, SpendingReachesTheCollectorWithTheChangeAndTheBalanceBefore) {
  Give(kBucks, 100);
  ASSERT_EQ(WaitForPosts(1), 1u);
  // Steps past the thirty-second pause after the first post, so the spending can go out in a batch
  // of its own.
  StepSeconds(31);
  Edit([this] { MoneySharedHelper::SpendMoney(Model(), kBucks, 30); });
  ASSERT_EQ(WaitForPosts(2), 2u);

  const auto record = Batches()[1].at(0);
  EXPECT_EQ(record.at("eid"), "resource");
  EXPECT_EQ(record.at("ip1"), -30);
  // The balance is the one before the spending: 100, not the 70 that remain.
  EXPECT_EQ(record.at("ip2"), 100);
  std::vector<std::string> keys;
  // The keys are compared in the order of the record. They are not alphabetical, so Batches has to
  // keep insertion order; a plain nlohmann::json object would sort them.
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys,
              ::testing::ElementsAre("eid", "cmid", "t", "reg", "pr", "pl", "c", "v", "lc", "d",
                                     "sid", "cs", "ps", "sp5", "ip1", "ip2", "sp1", "sp2"));
  // The device id is a form field next to the batch and is not repeated in the records.
  EXPECT_EQ(FormFields(server_.Requests()[1].body).at("did"),
            engine::Get<engine::Device>().UniqueId());
}

TEST_F(ClickhouseTest, ANewPlayersEventsAreNumberedFromOneAndARestartContinues) {
  Tap();
  ASSERT_EQ(WaitForPosts(1), 1u);
  Tap();
  StepSeconds(31);
  ASSERT_EQ(WaitForPosts(2), 2u);
  Restart();
  Tap();
  ASSERT_EQ(WaitForPosts(3), 3u);

  const auto batches = Batches();
  EXPECT_EQ(batches[0][0].at("cmid"), 1);
  EXPECT_EQ(batches[0][0].at("pr"), "001_01");
  EXPECT_EQ(batches[1][0].at("cmid"), 2);
  EXPECT_EQ(batches[2][0].at("cmid"), 3);
  // The index holds the next number to hand out: after records 1, 2 and 3 it is 4.
  EXPECT_EQ(Model().GetNode<UserSharedModel>()->CommandIndex(), 4);
}

TEST_F(ClickhouseTest, UnknownCodesAreDroppedAndOnceOnlyEventsGoOnceAcrossRestarts) {
  const auto hub = [this] { return permanent_->GetSharedObject<StatisticsController>(); };
  permanent_->GetSharedObject<StatisticsSender>()->Send(99);
  TakeReports();
  hub()->SendEvent(kTap, "tutorial_done", true);
  hub()->SendEvent(kTap, "tutorial_done", true);
  ASSERT_EQ(WaitForPosts(1), 1u);
  Restart();
  permanent_->GetSharedObject<StatisticsController>()->SendEvent(kTap, "tutorial_done", true);
  // The repeated once-only event sends nothing, so another event is needed to cause a second post
  // at all.
  Tap("after");
  ASSERT_EQ(WaitForPosts(2), 2u);

  const auto batches = Batches();
  ASSERT_EQ(batches[0].size(), 1u);
  EXPECT_EQ(batches[0][0].at("eid"), "tutorial_done");
  // Number 1 shows that the unknown code 99 used up no number. The 2 in the next batch shows the
  // same for both repeats of "tutorial_done".
  EXPECT_EQ(batches[0][0].at("cmid"), 1);
  ASSERT_EQ(batches[1].size(), 1u);
  EXPECT_EQ(batches[1][0].at("cmid"), 2);
  // The names already sent are kept in the preferences, which is how a restarted hub knows to hold
  // the event back.
  EXPECT_TRUE(engine::Get<engine::Preferences>()
                  .GetString(StatisticsController::StatKey)
                  .ends_with(";tutorial_done"));
}

TEST_F(ClickhouseTest, ValuesWithFormAndStoreSeparatorsArriveIntactAcrossARestart) {
  server_.Serve(kPath, {.body = "busy", .status = 503});
  ClickhouseDeveloperSettings::block = true;
  // "&", "+" and "%" have a meaning in a form body, and ";" separates records in the stored lists.
  // The value therefore has to be escaped for both the post and the store.
  Tap("a&b+c%d;e f");
  Tap("second");
  ClickhouseDeveloperSettings::block = false;
  Restart();
  server_.Serve(kPath, {.body = "ok"});
  Tap("third");
  ASSERT_EQ(WaitForPosts(1), 1u);

  const auto batch = Batches()[0];
  // The first batch the server sees holds all three records, so nothing was posted while block was
  // set.
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0].at("sp1"), "a&b+c%d;e f");
  EXPECT_EQ(batch[1].at("sp1"), "second");
  EXPECT_EQ(batch[2].at("sp1"), "third");
}

TEST_F(ClickhouseTest, OnlyTheExactReplyOkClearsTheBatchEvenAcrossARestart) {
  // "OK" differs from the expected "ok" only in case, yet it must not confirm the batch. "first"
  // is therefore posted again together with "second".
  server_.Serve(kPath, {.body = "OK"});
  Tap("first");
  ASSERT_EQ(WaitForPosts(1), 1u);
  Restart();
  server_.Serve(kPath, {.body = "ok"});
  Tap("second");
  ASSERT_EQ(WaitForPosts(2), 2u);
  StepSeconds(31);
  Tap("third");
  ASSERT_EQ(WaitForPosts(3), 3u);

  const auto batches = Batches();
  ASSERT_EQ(batches[1].size(), 2u);
  EXPECT_EQ(batches[1][0].at("sp1"), "first");
  EXPECT_EQ(batches[1][1].at("sp1"), "second");
  // The exact reply "ok" cleared the previous batch, so "third" travels alone.
  ASSERT_EQ(batches[2].size(), 1u);
  EXPECT_EQ(batches[2][0].at("sp1"), "third");
}

TEST_F(ClickhouseTest, OneBatchInFlightAndAPauseOfThirtySecondsBetweenPosts) {
  // This event is not meant for the collector. The first batch still has a single record, so it
  // took no place there.
  permanent_->GetSharedObject<StatisticsSender>()->Send(kFirebaseOnly);
  Tap("first");
  ASSERT_EQ(WaitForPosts(1), 1u);
  Tap("second");
  Tap("third");
  // At 29 s the pause still holds both records back. Once it is over they leave together in one
  // batch of two.
  StepSeconds(29);
  EXPECT_EQ(server_.Requests().size(), 1u);
  ASSERT_EQ(WaitForPosts(2), 2u);

  const auto batches = Batches();
  ASSERT_EQ(batches[0].size(), 1u);
  EXPECT_EQ(batches[1].size(), 2u);
}

TEST_F(ClickhouseTest, WhilePostsFailTheStoredSendingListDropsItsOldestRecords) {
  ClickhouseDeveloperSettings::block = true;
  // Of the records 0 to 699 the first hundred are dropped. The stored list runs from "100" to
  // "699", which makes 600 records.
  for (int i = 0; i < 700; ++i) Tap(std::to_string(i));
  ClickhouseDeveloperSettings::block = false;
  Restart();

  const auto stored =
      Split(engine::Get<engine::Preferences>().GetString(ClickhouseManager::SENDING_KEY), ';');
  ASSERT_EQ(stored.size(), ClickhouseStatisticsSender::kSendingLimit);
  EXPECT_EQ(nlohmann::json::parse(stored.front()).at("sp1"), "100");
  EXPECT_EQ(nlohmann::json::parse(stored.back()).at("sp1"), "699");
}

TEST_F(ClickhouseTest, ARestartRestoresTheUnconfirmedBatchAndTheQueueInThatOrder) {
  server_.Serve(kPath, {.body = "OK"});
  Tap("posted");
  ASSERT_EQ(WaitForPosts(1), 1u);
  // This record arrives during the pause, so it is still waiting while "posted" is already in the
  // unconfirmed batch. The restart has to put the unconfirmed one in front.
  Tap("queued");
  Restart();
  server_.Serve(kPath, {.body = "ok"});
  Tap("new");
  ASSERT_EQ(WaitForPosts(2), 2u);

  const auto batch = Batches()[1];
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0].at("sp1"), "posted");
  EXPECT_EQ(batch[1].at("sp1"), "queued");
  EXPECT_EQ(batch[2].at("sp1"), "new");
}

TEST_F(ClickhouseTest, ARebuiltPermanentSharesTheQueueAndThePauseOfTheProcess) {
  server_.Serve(kPath, {.body = "OK"});
  Tap("first");
  ASSERT_EQ(WaitForPosts(1), 1u);
  Tap("second");
  // Only the permanent context is rebuilt. The model with both lists stays in the root, and so
  // does the running pause: 20 s later there is still just one post.
  ReloadPermanent();
  server_.Serve(kPath, {.body = "ok"});
  Tap("third");
  StepSeconds(20);
  EXPECT_EQ(Posts(), 1u);
  ASSERT_EQ(WaitForPosts(2), 2u);

  const auto batch = Batches()[1];
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0].at("sp1"), "first");
  EXPECT_EQ(batch[1].at("sp1"), "second");
  EXPECT_EQ(batch[2].at("sp1"), "third");
  EXPECT_TRUE(root_->TryGetSharedObject<StatisticsModel>()->sendingEvents.empty());
}

constexpr size_t kQueueLimit = 150;

/// Fills the queue with records "0".."149" of priority 1 and time 1000 + i, except as given, offers
/// one more and answers the changed slots.
std::string FullQueueAfter(ClickhouseManager& manager, StatisticsModel& model, int32_t priority,
                           std::map<size_t, std::pair<int32_t, int32_t>> odd) {
  // Both are emptied because one test calls this several times on the same model, and each call
  // must start from a queue it filled itself.
  model.waitingEvents.clear();
  model.eventsData.clear();
  for (size_t i = 0; i < kQueueLimit; ++i) {
    const auto [p, t] = odd.contains(i) ? odd[i] : std::pair(1, int32_t(1000 + i));
    manager.TryAddToQueue(std::to_string(i), p, t);
  }
  // Time 5000 is later than that of any filler record, the latest of which is 1149.
  manager.TryAddToQueue("new", priority, 5000);
  EXPECT_EQ(model.waitingEvents.size(), kQueueLimit);
  std::string changed;
  for (size_t i = 0; i < model.waitingEvents.size(); ++i) {
    const std::string& record = model.waitingEvents[i];
    // A slot is listed when its record is no longer its own index, for example "9=new " with a
    // trailing space. An empty answer means the new record was dropped.
    if (record != std::to_string(i)) changed += std::to_string(i) + "=" + record + " ";
  }
  return changed;
}

// In the first case slots 3 and 9 share the lowest priority 0, and 9 goes although its time is
// later, because position decides there. In the second case all have priority 1, and slots 4 and 6
// tie on the earliest time 10, so the first of them goes.
TEST_F(ClickhouseTest, AFullQueueReplacesByPriorityThenByTime) {
  ClickhouseManager& manager = *permanent_->GetSharedObject<ClickhouseManager>();
  StatisticsModel& model = *root_->GetSharedObject<StatisticsModel>();
  // Above the lowest: the last record of the lowest priority goes.
  EXPECT_EQ(FullQueueAfter(manager, model, 2, {{3, {0, 7}}, {9, {0, 8}}}), "9=new ");
  // Equal to the lowest: the earliest of them goes.
  EXPECT_EQ(FullQueueAfter(manager, model, 1, {{4, {1, 10}}, {6, {1, 10}}}), "4=new ");
  // Below the lowest: the new record is dropped.
  EXPECT_EQ(FullQueueAfter(manager, model, 0, {}), "");
  // The stored list follows the queue.
  EXPECT_EQ(
      Split(engine::Get<engine::Preferences>().GetString(ClickhouseManager::WAITING_KEY), ';'),
      model.waitingEvents);
}

// The stored list holds only the record texts, so priority and time have to be assumed on
// restoring. "same" equals the lowest priority and takes the first of the equally old slots.
// "higher" takes the last slot of the lowest priority. "lower" is dropped, which leaves slot 1
// untouched.
TEST_F(ClickhouseTest, RecordsRestoredIntoAFullQueueCountAsPriorityOneAndTimeZero) {
  std::vector<std::string> stored;
  for (size_t i = 0; i < kQueueLimit; ++i) stored.push_back(std::to_string(i));
  engine::Get<engine::Preferences>().SetString(ClickhouseManager::WAITING_KEY, Join(stored, ";"));
  engine::Get<engine::Preferences>().Save();
  Restart();
  ClickhouseManager& manager = *permanent_->GetSharedObject<ClickhouseManager>();
  const auto& waiting = root_->GetSharedObject<StatisticsModel>()->waitingEvents;

  manager.TryAddToQueue("same", 1, 5000);
  manager.TryAddToQueue("higher", 2, 5000);
  manager.TryAddToQueue("lower", 0, 5000);
  ASSERT_EQ(waiting.size(), kQueueLimit);
  EXPECT_EQ(waiting.front(), "same");
  EXPECT_EQ(waiting.back(), "higher");
  EXPECT_EQ(waiting[1], "1");
}

}  // namespace
}  // namespace zavudu::testing
