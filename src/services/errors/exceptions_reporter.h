#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/errors/exception_args.h"

namespace engine {
class WebRequest;
class WebForm;
}  // namespace engine

namespace zavudu {

/// Posts one report to the maker's server.
class IExceptionsReporter {
 public:
  virtual ~IExceptionsReporter() = default;
  /// `completed` is called once the post has succeeded or failed for good; not for a handled
  /// record that is not to be shown, and at once for one that is not `validForStatistics`.
  virtual void Report(const ExceptionArgs& args, Delegate<void()> completed) = 0;
};

/// Posts to the content server's "crash_report.php": the signed fields, the report facts, the
/// error and, with `attachLog`, the head and tail of the log, gzipped. A failed post is tried twice
/// more, 3 seconds apart, each attempt allowed 10 seconds. Main thread.
class ExceptionsReporter final : public SharedObjectWithDisposeFlagCheck, public IExceptionsReporter {
 public:
  static constexpr int RETRY_COUNT = 2;
  static constexpr double RETRY_DELAY = 3;
  static constexpr double MAX_CONNECTION_DURATION = 10;

  ExceptionsReporter();
  ~ExceptionsReporter() override;

  void Report(const ExceptionArgs& args, Delegate<void()> completed) override;

 protected:
  void Initialize() override;

 private:
  struct Post;

  void Process(const ExceptionArgs& args);
  void TryAttachLog(engine::WebForm& form, const ExceptionArgs& args) const;
  void Poll();
  /// True once the post has succeeded or has no attempts left.
  bool Advance(Post& post, double now) const;
  void Complete();

  Delegate<void()> completeCallback_;
  /// Each report posts on its own, whatever else is under way.
  std::vector<std::unique_ptr<Post>> posts_;
};

}  // namespace zavudu
