#pragma once

#include "assets/files/http/reporter_base.h"
#include "core/errors/exception_args.h"

namespace zavudu {

/// Posts one report to the maker's server.
class IExceptionsReporter {
 public:
  virtual ~IExceptionsReporter() = default;
  /// `completed` is called once the post has succeeded or failed for good; not for a handled
  /// record that is not to be shown, and at once for one that is not `validForStatistics`.
  virtual void Report(const ExceptionArgs& args, Action completed) = 0;
};

/// Posts to the content server's "crash_report.php": the signed fields, the report facts, the
/// error and, with `attachLog`, the head and tail of the log, gzipped. A failed post is tried twice
/// more, 3 seconds apart. Main thread.
class ExceptionsReporter final : public ReporterBase, public IExceptionsReporter {
 public:
  void Report(const ExceptionArgs& args, Action completed) override;

 protected:
  void Initialize() override { retryCount = 2; }

 private:
  void Process(const ExceptionArgs& args);
  void TryAttachLog(engine::WebForm& form, const ExceptionArgs& args) const;
};

}  // namespace zavudu
