#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/duration_frames_counter.h"
#include "engine/net/web_form.h"

namespace zavudu {

class HttpDownloadTask;
class GlobalEventsController;

/// An HTTP POST of raw bytes that always completes: it retries by a fixed policy, restarts a
/// transfer slower than 10240 bytes a second for `MaxConnectionDuration` seconds and 10 frames, and
/// leaves the answer, or the last failure's text, in `response`, `responseText` and
/// `responseCode`. It never reports: its owner reads the result.
class HttpCommandTask : public ProgressableTask {
 public:
  static constexpr int DEFAULT_RETRY_COUNT = 5;
  static constexpr double MIN_DOWNLOAD_SPEED = 10240.0;

  /// `layer` 0 runs on the root's frames, any other value on those of the task's context.
  HttpCommandTask(std::string url, std::optional<std::string> postData, int layer);
  ~HttpCommandTask() override;

  std::string ToString() const override { return "HttpCommandTask " + commandName; }
  void Start() override;
  void Dispose() override;
  /// Back to the state after construction; `ignoreResponceErrors` and
  /// `maxConnectionDurationOverride` stay.
  void Reset() override;
  void SetData(std::string url, std::optional<std::string> postData, int layer);

  /// Seconds: the override when above 0, else 5.
  int MaxConnectionDuration() const;
  static constexpr int MaxConnectionFrameCount() { return 10; }
  /// `Url`, with the command name after a space when it differs.
  std::string CommandInfo() const;
  std::map<std::string, std::string> GetResponseHeaders() const;

  std::string Url;
  std::optional<std::string> response;
  std::string responseText;
  std::string commandName;
  int64_t responseCode = 0;
  bool started = false;
  // Read by the owners, not by the transport.
  bool silent = false;
  bool ignoreUnableToConnectError = false;
  bool noUnstableReporting = false;
  /// Sent with every attempt.
  std::map<std::string, std::string> postHeaders;
  /// Retries past `retryCount`, a second apart once the table is used up.
  bool alwaysRetry = false;
  int maxConnectionDurationOverride = 0;
  int retryCount = DEFAULT_RETRY_COUNT;
  /// Seconds before each retry after an error.
  std::vector<int32_t> retryDelayTimings;
  /// Completes on the first finished transfer, whatever its status.
  bool ignoreResponceErrors = false;

 protected:
  /// Posts the body on the current transfer after `delay` seconds.
  virtual void StartPost(HttpDownloadTask& www, float delay);

 private:
  void CreateWww(int attempt, float delay);
  void Update();
  void OnComplete();
  void RestartOrStop(int64_t code, const std::string& text, bool withDelay);
  void Stop(int64_t code, const std::string& text);
  void Finish();
  std::string ProgressReport() const;
  double MeanSpeed() const;
  GlobalEventsController& Bus() const;

  float nextProgressReport_ = 0;
  float started_ = 0;
  std::optional<DurationFramesCounter> retryCounter_;
  Subscription frames_;
  uint64_t lastBytesTransfered_ = 0;
  std::unique_ptr<HttpDownloadTask> www_;
  std::optional<std::string> postData_;
  int layer_ = 0;
  int startCounter_ = 0;
  float delay_ = 0;
};

/// The same, posting a form.
class HttpWWWFormTask : public HttpCommandTask {
 public:
  HttpWWWFormTask(std::string url, engine::WebForm form, int layer);

  /// Drops the form too.
  void Reset() override;

 protected:
  void StartPost(HttpDownloadTask& www, float delay) override;

 private:
  std::optional<engine::WebForm> wwwForm_;
};

}  // namespace zavudu
