#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/files/file_types.h"
#include "core/tasks/task_queue.h"
#include "support/content/content_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {

/// The load chain of "Permanent" as start-up runs it, on a package and a loopback host.
class DeployChainTest : public ContentTest {
 protected:
  DeployChainTest();
  ~DeployChainTest() override;

  /// Content is the JSON of the content file; it also gets a language file with `UI_Hello`.
  void Package(std::string_view version, std::string_view content);
  /// Serves the version info and, under "/hosting/", the deploy files of `version`.
  void Host(std::string_view deploy, std::string_view deployMin, std::string_view content);

  /// The packaged-assets task, the checker and the chain, as start-up puts them.
  void Start();
  /// Steps until `DeployLoaded` or `DeployLoadStopped`; false when neither came.
  bool StepUntilSettled(int maxFrames = 600);
  /// A new process on the same folders.
  void Restart();

  int32_t PackLevel();
  /// Without the notices of a retail build that a file came from the hostings.
  std::vector<std::string> TakeReportKeys();

  std::unique_ptr<engine::testing::LoopbackServer> server_;
  /// The server's address, which stays when the server is gone.
  const std::string host_;
  std::unique_ptr<TaskQueue> queue_;
  int loaded_ = 0;
  int stopped_ = 0;
  std::vector<LoadType> loads_;
  std::vector<std::string> packaged_;

 private:
  void Configure();
};

}  // namespace zavudu::testing
