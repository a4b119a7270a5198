/*
 * Runs the statistics services against a loopback HTTP server and reads back what they post. Start
 * points the configured statistics URL at that server, loads the save and then the rules, and adds
 * the services last, so that an event given to StatisticsSender can arrive as a form post. Batches
 * turns the `events` field of those posts back into JSON, while WaitForPosts lets time pass until
 * enough of them are there. Both restart helpers save the player and go through Start again, with
 * the same server.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "foundation/text/strings.h"
#include "model/money/money_shared_helper.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/user_models.h"
#include "model/startup/shard_logic_addon.h"
#include "services/statistics/clickhouse/clickhouse_developer_settings.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/hub/statistics_data.h"
#include "services/statistics/hub/statistics_sender.h"
#include "services/statistics/senders/money_change_sender.h"
#include "services/statistics/senders/universal_game_statistics.h"
#include "services/statistics/sessions/statistics_details.h"
#include "support/engine/loopback_server.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {

using Request = engine::testing::LoopbackServer::Request;

constexpr char kPath[] = "/statistics";
// These ids must match the `stat_events` rows that Start loads: 7 is flagged for ClickHouse, 8 for
// Firebase alone and 12 for Facebook alone.
constexpr int32_t kTap = 7;
constexpr int32_t kFirebaseOnly = 8;
constexpr int32_t kFacebookOnly = 12;

/// A form value as a collector's form decoder reads it.
inline std::string FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // For example, "a+b%21" becomes "a b!". A percent sign without two characters after it is
    // copied as it stands, so "5%" stays "5%".
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // std::stoi throws if no hex number can be read from the two characters, so a badly encoded
      // body ends the test instead of passing unnoticed.
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

/// The fields of a form-encoded body, decoded.
inline std::map<std::string, std::string> FormFields(std::string_view body) {
  std::map<std::string, std::string> fields;
  for (const std::string_view pair :
       std::views::split(body, '&') |
           std::views::transform([](auto r) { return std::string_view(r.begin(), r.end()); })) {
    // Only the first equals sign splits, so "a=b=c" gives "b=c" for "a"; a pair without one gets
    // an empty value. Names and values are decoded after the split, so an encoded "&" or "="
    // inside a value cannot cut it. Of two fields with the same name the later wins.
    const size_t equals = pair.find('=');
    fields[FormDecode(pair.substr(0, equals))] =
        equals == std::string_view::npos ? "" : FormDecode(pair.substr(equals + 1));
  }
  return fields;
}

/// The hub and the collector's sink in "Permanent", posting to a loopback collector.
class StatisticsTest : public RulesTest {
 protected:
  StatisticsTest() { server_.Serve(kPath, {.body = "ok"}); }
  // Start calls the virtual AddServices, which would not reach a derived fixture's override from
  // this class's constructor; by SetUp the whole fixture is constructed.
  void SetUp() override { Start(); }
  // The project configuration is static and outlives the fixture, so it is put back to an empty
  // one; otherwise the next test in the process would inherit the URL of a server that is gone.
  ~StatisticsTest() override { ProjectConfigs::Set(ServerConfig()); }

  /// Also after each restart of the engine, which forgets these.
  void Start() {
    ServerConfig config;
    config.Configs.push_back({.Server = std::string(CompileConstants::CONTENT_TYPE),
                              .statisticsURL = server_.Url(kPath)});
    ProjectConfigs::Set(std::move(config));
    engine::Get<engine::Device>().SetOnline(true);
    SaveSystemModuleController().Execute(*permanent_);
    Save().Load();
    // Loading may take several steps. A timeout leaves Start here, with neither rules nor services
    // added.
    ASSERT_TRUE(StepUntil([&] { return Save().IsLoaded(); }));
    // Only 4, 5, 7 and 9 are flagged for ClickHouse, and 9 gives no priority. Events 26 to 32 and
    // 37 name no destination at all.
    LoadRules(R"("stat_events": [
      {"id": 1, "name": "test_facebook", "facebook": true},
      {"id": 4, "name": "session", "clickhouse": true, "clickhouse_priority": 9},
      {"id": 5, "name": "resource", "clickhouse": true, "clickhouse_priority": 2},
      {"id": 7, "name": "tap", "clickhouse": true, "clickhouse_priority": 1},
      {"id": 8, "name": "firebase_only", "firebase": true},
      {"id": 9, "name": "admon", "clickhouse": true},
      {"id": 12, "name": "facebook_only", "facebook": true},
      {"id": 26, "name": "first_day_admons1"}, {"id": 27, "name": "first_day_admons2"},
      {"id": 28, "name": "first_day_admons3"}, {"id": 29, "name": "first_day_admons5"},
      {"id": 30, "name": "first_day_admons7"}, {"id": 31, "name": "first_day_admons10"},
      {"id": 32, "name": "first_day_admons15"},
      {"id": 37, "name": "fps"}],
      "universal_statistics_settings": [{"id": 1, "fps_event_interval": 300}])");
    permanent_->shared.Add<StatisticsSender>();
    permanent_->shared.Add<StatisticsData>();
    permanent_->shared.Add<StatisticsController>();
    permanent_->shared.AddAlias<ProgressData, IProgressData>();
    permanent_->shared.Add<ClickhouseManager>();
    permanent_->shared.Add<UniversalGameStatistics>();
    permanent_->shared.Add<MoneyChangeSender>();
    // Called last, so a test's own services can rely on those above being there already.
    AddServices();
  }
  /// Adds a test's own services after the hub's.
  virtual void AddServices() {}

  SaveSystemController& Save() { return *permanent_->GetSharedObject<SaveSystemController>(); }

  /// Saves the player, and starts again on the same data folder.
  void Restart() {
    Save().Save();
    Step();
    RestartModel();
    Start();
  }
  /// Saves the player, and starts "Permanent" again within the same process.
  void ReloadPermanent() {
    Save().Save();
    Step();
    RebuildPermanent();
    // The rebuilt "Permanent" needs its content and shard logic again before Start loads the save
    // and the rules into it.
    permanent_->content = std::make_shared<Content>();
    ShardLogicAddon().Execute(*permanent_);
    Start();
  }

  // A distinct `text` for each call lets a test recognise single taps, and their order, in
  // Batches.
  void Tap(std::string text = "") {
    permanent_->GetSharedObject<StatisticsSender>()->Send(
        kTap, EventArguments{"tap", {{"text", "sp1", EventText(std::move(text))}}});
  }

  /// The records of each post so far.
  std::vector<nlohmann::ordered_json> Batches() {
    std::vector<nlohmann::ordered_json> batches;
    for (const auto& request : server_.Requests()) {
      if (request.path != kPath) continue;
      EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
      // `at` throws when a post has no `events` field, and `parse` when the field is not valid
      // JSON. The ordered type keeps the keys as they were sent, so tests can compare their order
      // too.
      batches.push_back(nlohmann::ordered_json::parse(FormFields(request.body).at("events")));
    }
    return batches;
  }

  size_t Posts(const std::string& path = kPath) {
    return std::ranges::count(server_.Requests(), path, &Request::path);
  }
  /// Of the collector's posts, once there are `count` or 10 seconds have passed.
  size_t WaitForPosts(size_t count) {
    (void)StepUntil([&] { return Posts() >= count; }, 600);
    // The extra tenth of a second lets surplus posts arrive, so the result can exceed `count` and
    // a test for an exact number notices them.
    StepSeconds(0.1);
    return Posts();
  }

  engine::testing::LoopbackServer server_;
};

}  // namespace zavudu::testing
