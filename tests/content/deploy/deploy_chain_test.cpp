/*
 * Builds a packaged deploy on disk and a hosted one on a loopback server, then runs the load chain
 * over them. Configure points the server config at the host, Package and Host write the two
 * sources, and Start puts the tasks in one queue. The chain's events feed loaded_, stopped_ and
 * loads_, which StepUntilSettled and the tests read. Restart drops the queue and the core but
 * leaves the server and the written files, so a later start can find what an earlier one stored.
 */
#include "deploy_chain_test.h"

#include "assets/files/file_events.h"
#include "assets/files/file_tasks.h"
#include "assets/register_assets.h"
#include "content/deploy/content_loader_model.h"
#include "content/deploy/deploy_events.h"
#include "content/deploy/online_checker.h"
#include "content/register_content.h"
#include "content/store/language_file.h"
#include "content/tables/content_tables.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"
#include "support/content/documents.h"
#include "support/content/key_handlers.h"

namespace zavudu::testing {
namespace {

// Packaged and hosted deploys get this same text, so the text cannot tell which one was loaded;
// the pack level can.
std::string LanguageFile() {
  LocaleMap texts;
  texts.tables[LocaleMap::FREE_TEXTS][""]["UI_Hello"] = "Hello";
  return WriteLanguageFile(texts);
}

}  // namespace

// host_ is taken from server_, so server_ must stay declared before it in the class: members are
// initialised in that order.
DeployChainTest::DeployChainTest()
    : server_(std::make_unique<engine::testing::LoopbackServer>()), host_(server_->Url("")) {
  Configure();
}

DeployChainTest::~DeployChainTest() {
  // The queue goes before the reports are taken, so whatever its teardown reports still counts. A
  // report that no test took fails the test.
  queue_.reset();
  for (const std::string& key : TakeReportKeys()) ADD_FAILURE() << "An untaken report " << key;
}

// Uses host_ and not server_, because Restart calls this also after a test has dropped the server.
void DeployChainTest::Configure() {
  WriteResource("LangIdMap.json",
                R"({"entries": [{"engineLangId": "en", "target": "en", "supported": true}]})");
  ServerConfigData prod{.Server = "Prod",
                        .versionUrls = {host_ + "/versions.info"},
                        .versionURL = host_ + "/v2/",
                        .contentURL = host_ + "/hosting/"};
  ProjectConfigs::Set(ServerConfig{.Configs = {prod}});
}

void DeployChainTest::Package(std::string_view version, std::string_view content) {
  const std::string deploy = VersionUtil::GetSettingsUrl(version);
  const std::string language = VersionUtil::GetSettingsUrl(version, "en", "");
  engine::WriteFileAtomically(engine::JoinPath(packageFolder_.Path(), deploy), JsonToAmf(content));
  engine::WriteFileAtomically(engine::JoinPath(packageFolder_.Path(), language), LanguageFile());
  engine::DataNode assets = engine::DataNode::List();
  // The list names the same relative paths under which the two files were just written. The list
  // file is written whole, so a second Package call replaces the earlier list.
  for (const std::string& path : {deploy, language}) {
    engine::DataNode& asset = assets.Append(engine::DataNode::Map());
    asset.Set("k", 1);
    asset.Set("s", true);
    asset.Set("kb", 1);
    asset.Set("p", path);
  }
  engine::DataNode list = engine::DataNode::Map();
  list.Set("deployVersion", std::string(version));
  list.Set("creationDateUtc", 0);
  list.Set("assets", std::move(assets));
  engine::WriteFileAtomically(engine::JoinPath(packageFolder_.Path(), "AssetsModel.txt"),
                              list.ToJson(2));
}

void DeployChainTest::Host(std::string_view deploy, std::string_view deployMin,
                           std::string_view content) {
  // This Format fills the numbered slots and leaves the other braces as they are, so the JSON
  // braces are not doubled. Host("1.1.0", "1.1.0", ...) gives a deploy and a deploy_min of
  // "1.1.0".
  server_->Serve(
      "/versions.info",
      {.body = Format(R"({"deploy": "{0}", "deploy_min": "{1}", "content_urls": ["{2}"]})", deploy,
                      deployMin, server_->Url("/hosting/"))});
  server_->Serve("/hosting/" + VersionUtil::GetSettingsUrl(deploy), {.body = JsonToAmf(content)});
  server_->Serve("/hosting/" + VersionUtil::GetSettingsUrl(deploy, "en", ""),
                 {.body = LanguageFile()});
}

void DeployChainTest::Start() {
  root_->GetSharedObject<VersionModel>();
  permanent_->shared.AddAlias<KeyHandlers, IExceptionHandlers>();
  permanent_->GetSharedObject<OnlineChecker>();
  // The handlers are subscribed before Load, so events raised as soon as the queue begins are
  // counted too.
  permanent_->events.Subscribe<DeployLoaded>(this, [this] { ++loaded_; });
  permanent_->events.Subscribe<DeployLoadStopped>(this, [this] { ++stopped_; });
  // FileAdded carries its type in a static member, so it is copied while the event is being
  // delivered.
  permanent_->events.Subscribe<FileAdded>(this, [this] { loads_.push_back(FileAdded::type); });
  queue_ = std::make_unique<TaskQueue>("Load deploy");
  queue_->SetContext(permanent_);
  // Queued ahead of the chain's own tasks, so the list of packaged assets is read first. The
  // fixture keeps ownership of the queue and hands Load a plain pointer.
  queue_->Emplace<AssetsModelStartTask>();
  permanent_->GetSharedObject<ContentLoaderModel>()->Load(queue_.get());
}

bool DeployChainTest::StepUntilSettled(int maxFrames) {
  // A stopped load also settles, so tests check loaded_ as well. Once settled, this stays true
  // until Restart zeroes the counters.
  return StepUntil([this] { return loaded_ + stopped_ > 0; }, maxFrames);
}

void DeployChainTest::Restart() {
  // The queue holds permanent_ as its context, so it is dropped before the core is rebuilt. The
  // new core then needs its registrations, an empty Content and the configuration again.
  queue_.reset();
  loaded_ = stopped_ = 0;
  loads_.clear();
  RestartCore();
  RegisterContent(Registry());
  RegisterAssets(Registry());
  permanent_->content = std::make_shared<Content>();
  Configure();
}

std::vector<std::string> DeployChainTest::TakeReportKeys() {
  std::vector<std::string> keys;
  for (const ExceptionArgs& report : TakeReports()) {
    if (!report.title.starts_with("Attempt to load file from remote on release")) {
      keys.push_back(report.key);
    }
  }
  return keys;
}

int32_t DeployChainTest::PackLevel() {
  const auto pack = Store().Get<ContentPackEntry>(1);
  // -1 stands for a store without pack 1 and cannot be mistaken for the levels 1 and 2 in use.
  return pack ? pack->Level : -1;
}

}  // namespace zavudu::testing
