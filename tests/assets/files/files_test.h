#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "support/core/core_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {

/// Online contexts whose files manager downloads from `server_` under "/h1/".
class FilesTest : public CoreTest {
 protected:
  struct Answer {
    std::shared_ptr<FileHolder> holder;
    int calls = 0;
  };

  FilesTest();

  /// Sets the device online and takes the services of "Permanent" afresh.
  void StartFiles();
  void Restart();

  /// Sends the request (with `silentLoadOnRelease` as `reportRemoteLoads_` says) and keeps what its
  /// callback is given.
  std::shared_ptr<Answer> Request(LoadFileArgs args, LoadType* loadType = nullptr);
  /// Requests and steps until the callback has run.
  std::shared_ptr<Answer> Load(LoadFileArgs args, LoadType* loadType = nullptr);
  /// How many requests `server_` has had for the path.
  int CountRequests(const std::string& path) const;

  /// Off, requests made through `Request` are not reported as downloads of a retail build.
  bool reportRemoteLoads_ = false;
  engine::testing::LoopbackServer server_;
  Ref<FilesManagerModel> model_;
  Ref<FilesManager> files_;
};

}  // namespace zavudu::testing
