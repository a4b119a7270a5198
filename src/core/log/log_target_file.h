#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/log/log_target.h"
#include "foundation/time/date_time.h"

namespace zavudu {

class Context;

struct LogFileOptions {
  /// The start of the file's name.
  std::string name;
  /// Each record goes to the file at once; otherwise only on `Flush`.
  bool flushOnWrite = false;
  /// At the limit new records overwrite the oldest, and a separator follows the newest.
  bool loop = false;
  /// In MiB; 5 in release builds and 30 in others when not given.
  std::optional<int> maxSize{};
  /// At the limit the log is shortened by `LogCutter`; otherwise later records are dropped.
  bool cutOnMaxSize = false;
};

/// Keeps the log in memory and in a file of the data folder's "Logs". With its first record it
/// deletes the older files there. It writes nothing while `IOUtils::ioBlocked` is set. Safe on any
/// thread.
class LogTargetFile : public LogTarget {
 public:
  static constexpr std::string_view HELLO = "Log file";
  static constexpr std::string_view SEPARATOR = "\r\n####\r\n\r\n";
  static constexpr std::string_view NEWLINE = "\r\n";

  explicit LogTargetFile(LogFileOptions options);
  ~LogTargetFile() override;

  void AddMessage(const MessageContainer& message) override;
  void Dispose() override { Flush(); }

  void Flush();
  /// Flushes on every change of focus, pause and resume that the context's bus hears.
  void SetContext(Context& context);

  /// "Logs/NAME_yyyyMMddHHmmssN.txt" with the first free N; fixed by the first call.
  std::string FilePath();
  /// A copy of the log; nothing before the first record.
  std::optional<std::string> GetBytes();

 private:
  struct OpenFile;

  /// Runs `work` under the lock, unless it would be re-entered or output is blocked, and reports
  /// what it throws once the lock is free.
  void WriteLocked(const std::function<void()>& work);
  void CreateStream();
  void TryDeleteOldFiles() const;
  void Write(const MessageContainer& message);
  void WriteString(std::string_view bytes);
  void Rewind();
  void CutOnMaxSize();
  void TryFlush();

  const LogFileOptions options_;
  const size_t maxBytesCount_;
  const std::string directory_;
  const DateTime startMoment_ = DateTime::Now();

  /// Re-entrant, because a failed write is reported and the report is logged.
  std::recursive_mutex locker_;
  std::string filePath_;
  std::string memory_;
  std::string line_;
  /// Only with `flushOnWrite`.
  std::unique_ptr<OpenFile> file_;
  size_t position_ = 0;
  size_t lastFlushedPosition_ = 0;
  bool createFileOnFlush_ = false;
  bool maxSizeReported_ = false;
  bool writing_ = false;
};

}  // namespace zavudu
