/*
 * Collects log lines in one memory string and mirrors them in a file, either record by record or
 * on a flush. `AddMessage` and `Flush` both run through `WriteLocked`, which takes the lock, stops
 * a write from re-entering itself and reports failures after unlocking. The first record makes the
 * folder, prunes old logs and writes the header. After that `WriteString` puts bytes into
 * `memory_` at `position_` and advances it, so wrapping and cutting work by moving `position_`
 * first.
 */
#include "core/log/log_target_file.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/log/log_cutter.h"
#include "core/time/engine_events.h"
#include "engine/base/console.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "engine/loop/time.h"
#include "foundation/io/io_utils.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

constexpr size_t kMebibyte = 1048576;

// Looks at the owner's write bit alone, so a log marked read-only survives the pruning.
bool IsWritable(const std::string& path) {
  using std::filesystem::perms;
  std::error_code ignored;
  return (std::filesystem::status(path, ignored).permissions() & perms::owner_write) != perms::none;
}

}  // namespace

struct LogTargetFile::OpenFile {
  explicit OpenFile(const std::string& path) {
    // Set before `open`, so that a failed open throws as well and reaches `WriteLocked`.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    // Binary, because positions count bytes and "\r\n" must not be translated.
    stream.open(path, std::ios::binary);
  }

  void WriteAt(size_t position, std::string_view bytes) {
    stream.seekp(static_cast<std::streamoff>(position)) << bytes << std::flush;
  }

  std::ofstream stream;
};

// A `maxSize` of 3 gives 3 * 1048576 = 3145728 bytes. The limit is tested before a record is
// written, so the log can pass it by that record.
LogTargetFile::LogTargetFile(LogFileOptions options)
    : options_(std::move(options)),
      maxBytesCount_(
          static_cast<size_t>(options_.maxSize.value_or(CompileConstants::RELEASE ? 5 : 30)) *
          kMebibyte),
      directory_(engine::JoinPath(engine::DataFolder(), "Logs")) {}

// Defined here because `OpenFile` is incomplete in the header. It flushes nothing, so a log kept
// in memory needs `Dispose` first.
LogTargetFile::~LogTargetFile() = default;

void LogTargetFile::SetContext(Context& context) {
  context.events.Subscribe<HasFocusChanged>(this, &LogTargetFile::Flush);
  context.events.Subscribe<IsPlayingChanged>(this, &LogTargetFile::Flush);
}

std::string LogTargetFile::FilePath() {
  const std::lock_guard lock(locker_);
  const DateTime& start = startMoment_;
  for (int n = 0; filePath_.empty(); ++n) {
    // A start at 2024-02-29 12:34:56 gives "NAME_202402291234560.txt", and the last digit becomes
    // 1 if that file exists.
    std::string path = Format("{0}/{1}_{2:D4}{3:D2}{4:D2}{5:D2}{6:D2}{7:D2}{8}.txt", directory_,
                              options_.name, start.Year(), start.Month(), start.Day(), start.Hour(),
                              start.Minute(), start.Second(), n);
    if (!engine::FileExists(path)) filePath_ = std::move(path);
  }
  return filePath_;
}

std::optional<std::string> LogTargetFile::GetBytes() {
  const std::lock_guard lock(locker_);
  return memory_.empty() ? std::nullopt : std::optional(memory_);
}

void LogTargetFile::AddMessage(const MessageContainer& message) {
  WriteLocked([&] {
    // If making the folder or opening the file throws, `memory_` is still empty and the next
    // record tries again.
    if (memory_.empty()) CreateStream();
    Write(message);
  });
}

void LogTargetFile::WriteLocked(const std::function<void()>& work) {
  // The lines of the report about a failed write would only fail again.
  thread_local bool reporting = false;
  if (reporting) return;
  std::unique_lock lock(locker_);
  // A line logged by this very write, on this thread, is dropped.
  if (writing_ || IOUtils::ioBlocked) return;
  writing_ = true;
  std::exception_ptr failure;
  try {
    work();
  } catch (...) {
    // Kept for later, so that `writing_` is reset and the lock released whatever `work` throws.
    failure = std::current_exception();
  }
  writing_ = false;
  lock.unlock();
  if (!failure) return;
  // Outside the lock: the report is logged, and the exception manager holds its own lock while it
  // logs, so a report made under this one could wait on a thread that waits on us.
  reporting = true;
  IOUtils::TryOperation([&] { std::rethrow_exception(failure); });
  reporting = false;
}

void LogTargetFile::CreateStream() {
  engine::CreateFolders(directory_);
  // Runs before the new file is opened, so the new log is neither counted nor deleted.
  TryDeleteOldFiles();
  if (options_.flushOnWrite) file_ = std::make_unique<OpenFile>(FilePath());
  WriteString(HELLO);
  WriteString(NEWLINE);
  engine::console::Write(engine::LogLevel::Info,
                         Format("{1} created at {0}", FilePath(), typeid(*this)));
}

void LogTargetFile::TryDeleteOldFiles() const {
  const size_t keep = options_.loop ? 10 : 3;
  const std::vector<std::string> files = IOUtils::GetFiles(directory_, true);
  // With 12 files and 10 to keep, entries 0 and 1 go. Adding `keep` to `i` avoids an unsigned
  // underflow when there are fewer files.
  for (size_t i = 0; i + keep < files.size(); ++i) {
    std::error_code ignored;
    if (IsWritable(files[i])) std::filesystem::remove(files[i], ignored);
  }
}

void LogTargetFile::Write(const MessageContainer& message) {
  if (options_.loop) {
    Rewind();
  } else if (position_ >= maxBytesCount_ && options_.cutOnMaxSize) {
    CutOnMaxSize();
  } else if (position_ >= maxBytesCount_) {
    // The first record over the limit is replaced by the notice; later ones return here.
    if (std::exchange(maxSizeReported_, true)) return;
    return WriteString("Log max limit size reached. No more messages will be added.");
  }
  line_.clear();
  message.Write(line_, engine::time::UtcMilliseconds());
  if (options_.loop) line_ += SEPARATOR;
  WriteString(line_);
}

void LogTargetFile::WriteString(std::string_view bytes) {
  // Overwrites what lies at `position_` and grows the string past its end. `position_` must not
  // exceed the size, or `replace` throws.
  memory_.replace(position_, bytes.size(), bytes);
  // Bytes already in the file have changed, so appending is no longer enough.
  if (position_ < lastFlushedPosition_) createFileOnFlush_ = true;
  if (file_) file_->WriteAt(position_, bytes);
  position_ += bytes.size();
}

// Picks where the next ring record starts. If a 10-byte separator ends at 100, the record starts
// at 90 and replaces it; at the limit it starts again just after `HELLO`.
void LogTargetFile::Rewind() {
  if (position_ >= maxBytesCount_) {
    position_ = HELLO.size();
  } else if (std::string_view(memory_).substr(0, position_).ends_with(SEPARATOR)) {
    position_ -= SEPARATOR.size();
  }
}

void LogTargetFile::CutOnMaxSize() {
  WriteString("Log max limit size reached\r\n\r\n");
  const std::string shortened = LogCutter::Cut(std::exchange(memory_, {}));
  // Reopening truncates the file; otherwise the tail of the longer log would remain after the
  // shortened text.
  if (file_) file_ = std::make_unique<OpenFile>(FilePath());
  position_ = 0;
  WriteString(shortened);
}

void LogTargetFile::Flush() {
  WriteLocked([this] {
    if (!file_ && !memory_.empty()) TryFlush();
  });
}

void LogTargetFile::TryFlush() {
  // After a flush at 100 bytes, a write starting at 90 forces a full rewrite, while one starting
  // at 100 is just appended.
  if (std::exchange(createFileOnFlush_, false)) {
    engine::WriteFileAtomically(FilePath(), memory_);
  } else {
    engine::AppendToFile(FilePath(), std::string_view(memory_).substr(lastFlushedPosition_));
  }
  lastFlushedPosition_ = memory_.size();
}

}  // namespace zavudu
