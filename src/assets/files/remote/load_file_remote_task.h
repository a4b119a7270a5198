#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/files/load_file_task.h"
#include "core/time/duration_frames_counter.h"

namespace zavudu {

class HttpDownloadTask;

/// Downloads a file from the content hostings, one after the other: the first hosting gets a first
/// attempt and `RestartCounter` restarts, each later one `RestartCounter` attempts, and then the
/// task gives up. A transfer without progress for more than 5 seconds and 10 frames is restarted.
class LoadFileRemoteTask : public LoadFileTask {
 public:
  /// The restarts per hosting when the request names none.
  static constexpr int RESTART_COUNT = 5;

  /// Attaches itself to the holder.
  static LoadFileRemoteTask& AttachTo(FileHolder& holder);

  explicit LoadFileRemoteTask(FileHolder& holder);
  ~LoadFileRemoteTask() override;

  /// The address of the current attempt: the request's address after the current hosting, or the
  /// address alone without hostings; empty once every hosting has been tried.
  std::string Url() const;
  int RestartCounter() const;
  int StartCounter() const { return startCounter_; }
  static bool IsCompleteUrl(const std::string& url) { return url.find("://") != std::string::npos; }

  /// Stops the transfer; a task that was loading completes.
  void Unload() override;

  /// The current transfer, or null.
  HttpDownloadTask* Www() const { return www_.get(); }
  /// Frames to wait under the `slowFileLoading` switch.
  std::optional<int> sleepDebug;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  bool TryRestart();
  bool TryRestartOrSwitchUrl();
  void HandleLoaded();
  void CreateWww(float delay);
  void GiveUpStalled();
  void HandleCompleted();
  void ReportUnlessQuiet(bool silenced, const char* key, const std::string& context,
                         const std::string& data);

  std::unique_ptr<HttpDownloadTask> www_;
  uint64_t lastBytesTransfered_ = 0;
  DurationFramesCounter retryCounter_{5, 10};
  bool debuggerDelayHack_ = true;
  bool disposed_ = false;
  int startCounter_ = 0;
  bool addSalt_ = false;
  std::vector<std::string> hostingUrls_;
  int currentUrlIndex_ = 0;
  std::string url_;
};

}  // namespace zavudu
