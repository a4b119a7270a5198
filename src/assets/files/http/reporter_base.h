#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "engine/net/web_form.h"

namespace zavudu {

class HttpWWWFormTask;

/// The base of report uploads: the signed form, text fields, a compressed log and the post.
class ReporterBase : public SharedObjectWithDisposeFlagCheck {
 public:
  ReporterBase();
  ~ReporterBase() override;

  /// The signed report form with "udid", the device's id.
  static engine::WebForm GetForm();
  /// Adds nothing unless both are non-empty.
  static void AddField(engine::WebForm& form, const std::string& key, const std::string& value);
  static void AddField(engine::WebForm& form, const std::string& key, int value);
  /// With data: the text field "log_file" with the file's name, and the cut log, gzipped, as the
  /// file "log_file" named with ".gz" for ".txt".
  static void AttachLog(engine::WebForm& form, const std::string& filePath,
                        const std::optional<std::string>& data);
  /// When the folder exists and holds files: every file below it, zipped in memory, as the file
  /// `name` + ".zip" in the field `name`. Entry names are relative to the folder; with
  /// `ignoreCurrentLog` the log being written is left out. A file that cannot be read is logged
  /// and skipped.
  static void AttachDirectory(engine::WebForm& form, const std::string& directory,
                              const std::string& name, bool ignoreCurrentLog);

  /// Posts the form, silent and with a 10-second connection limit, and calls `completeCallback_`
  /// when the post is over, whatever its outcome. The last post's task is `LastTask`.
  void SendReport(const std::string& url, engine::WebForm form);
  const Ref<HttpWWWFormTask>& LastTask() const { return lastTask_; }

  /// -1 keeps the transport's retries; another value retries that often, 3, 3, then 2 seconds
  /// apart.
  int retryCount = -1;

 protected:
  void OnDispose() override;

  Action completeCallback_;

 private:
  void HandleCompleted(HttpWWWFormTask& task);

  std::vector<std::unique_ptr<HttpWWWFormTask>> tasks_;
  Ref<HttpWWWFormTask> lastTask_;
};

}  // namespace zavudu
