/*
 * Chooses the log targets, creates them and registers them with the logger. `Init` takes them from
 * the `LogTargets` flags when any is set, and otherwise uses a looping file, with the console if
 * asked. Both ways end in `InitTargets`, which does its work only while the logger has no targets.
 * The first file target is remembered in `fileTarget`, and the default setup also copies the
 * engine's own console lines into it.
 */
#include "core/log/log_setup.h"

#include <array>
#include <ranges>
#include <stdexcept>

#include "core/log/log_target_file.h"
#include "engine/base/console.h"
#include "foundation/text/collection_text.h"
#include "foundation/text/strings.h"

namespace zavudu {

bool LogTargets::HasSettings() {
  return errorsOnlyConsole || file || fullConsoleAsyncNoStack || fullConsoleAsyncStack ||
         fullConsoleSync || loopFile || writeOnFocusFile;
}

namespace Log {
namespace {

using engine::LogLevel;

// Refers to a target that the logger owns.
Ref<LogTargetFile> fileTarget;

/// Throws `std::out_of_range` for a value that is no type.
std::string NameOf(LogTargetType type) {
  // Indexed by the enum's value, so the names must keep the order of `LogTargetType`.
  static constexpr std::array kNames = {
      "File",          "LoopFile", "WriteOnFocusFile", "FullConsoleSync", "ErrorOnlyConsole",
      "CrashlyticsLog"};
  return kNames.at(static_cast<size_t>(type));
}

std::unique_ptr<LogTarget> CreateTarget(LogTargetType type) {
  const auto file = [](LogFileOptions options) {
    return std::make_unique<LogTargetFile>(std::move(options));
  };
  switch (type) {
    case LogTargetType::File: return file({.name = "log", .flushOnWrite = true});
    case LogTargetType::LoopFile:
      return file({.name = "logLoop", .flushOnWrite = true, .loop = true});
    case LogTargetType::WriteOnFocusFile:
      return file({.name = "logLoop", .maxSize = 3, .cutOnMaxSize = true});
    case LogTargetType::FullConsoleSync: return std::make_unique<LogTargetConsole>();
    case LogTargetType::ErrorOnlyConsole: return std::make_unique<LogTargetErrorOnlyConsole>();
    case LogTargetType::CrashlyticsLog: break;
  }
  // The provider is optional and may itself return null. The warning goes straight to the engine's
  // console, as the logger is still being set up, and `AddTarget` ignores the null.
  auto target = GetCrashlyticsLogTarget ? GetCrashlyticsLogTarget() : nullptr;
  if (!target) engine::console::Write(LogLevel::Warning, "Unable to get CrashlyticsLog target");
  return target;
}

void CopyEngineLine(LogLevel level, std::string_view line) {
  // A line that a target writes to the console comes back here. The file has its own copy from the
  // dispatch, so without this test it would be written twice.
  if (Processing()) return;
  // Any level other than Info and Warning is filed as an error.
  LogCategory category = LogCategory::Error;
  if (level == LogLevel::Info) category = LogCategory::Info;
  if (level == LogLevel::Warning) category = LogCategory::Warning;
  MessageContainer message;
  message.LogFormat(category, line);
  // Goes to the file alone; sending it through the logger could print it on the console again.
  fileTarget->AddMessage(message);
}

void TryAddEngineLogObserver() {
  if (fileTarget) engine::console::AddListener({fileTarget, &CopyEngineLine});
}

void AssignBySettings() {
  std::vector<LogTargetType> types;
  if (LogTargets::errorsOnlyConsole) types.push_back(LogTargetType::ErrorOnlyConsole);
  if (LogTargets::file) types.push_back(LogTargetType::File);
  if (LogTargets::fullConsoleSync) types.push_back(LogTargetType::FullConsoleSync);
  if (LogTargets::loopFile) types.push_back(LogTargetType::LoopFile);
  if (LogTargets::writeOnFocusFile) types.push_back(LogTargetType::WriteOnFocusFile);
  InitTargets(types);
}

void AssignDefault(bool includeEngineConsole) {
  std::vector<LogTargetType> types;
  if (includeEngineConsole) types.push_back(LogTargetType::FullConsoleSync);
  types.push_back(LogTargetType::LoopFile);
  // Read before `InitTargets`, which makes `Inited` true. A repeated call must not add a second
  // listener, or each engine line would be copied twice.
  const bool first = !Inited();
  InitTargets(types);
  if (first) TryAddEngineLogObserver();
}

}  // namespace

void InitTargets(const std::vector<LogTargetType>& types) {
  // A second setup changes nothing but this warning, until `Dispose` has emptied the targets.
  if (Inited()) return engine::console::Write(LogLevel::Warning, "Unable to init new Log system");
  engine::console::Write(LogLevel::Info,
                         "Init new Log system with targets: " +
                             ArrayToString(types | std::views::transform(NameOf), ", "));

  for (const LogTargetType type : types) {
    std::unique_ptr<LogTarget> target = CreateTarget(type);
    // Taken before the target is moved away. The cast gives null for a console target or a missing
    // one, so the search goes on to the next type.
    if (!fileTarget) fileTarget = dynamic_cast<LogTargetFile*>(target.get());
    AddTarget(std::move(target));
  }
}

void Init(bool includeEngineConsole) {
  LogTargets::HasSettings() ? AssignBySettings() : AssignDefault(includeEngineConsole);
}

LogTargetFile* FileTarget() { return fileTarget.Get(); }

}  // namespace Log
}  // namespace zavudu
