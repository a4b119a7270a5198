#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/log/log_target.h"

namespace zavudu {

class LogTargetFile;

enum class LogTargetType {
  /// Each record goes to the file at once, up to a limit.
  File,
  /// The same as a ring.
  LoopFile,
  /// Kept in memory, cut at 3 MiB, and written when flushed or disposed.
  WriteOnFocusFile,
  FullConsoleSync,
  ErrorOnlyConsole,
  /// Whatever `Log::GetCrashlyticsLogTarget` makes.
  CrashlyticsLog,
};

/// Developer switches that choose the targets of `Log::Init`.
struct LogTargets {
  /// Some switch other than `largeMessagesBuffer` is on.
  static bool HasSettings();

  static inline bool errorsOnlyConsole = false;
  static inline bool file = false;
  static inline bool fullConsoleAsyncNoStack = false;
  static inline bool fullConsoleAsyncStack = false;
  static inline bool fullConsoleSync = false;
  static inline bool loopFile = false;
  static inline bool writeOnFocusFile = false;
  static inline bool largeMessagesBuffer = false;
};

namespace Log {

/// Makes the targets, which last until `Log::Dispose`. Only warns when there are targets already.
void InitTargets(const std::vector<LogTargetType>& types);

/// The targets that `LogTargets` chooses or, when it chooses none, the console and a ring file that
/// also takes the engine's own lines.
void Init(bool includeEngineConsole = true);

/// The first file target; null when there is none.
LogTargetFile* FileTarget();

inline std::function<std::unique_ptr<LogTarget>()> GetCrashlyticsLogTarget;

}  // namespace Log
}  // namespace zavudu
