/*
 * Keeps a text log in two files. Append builds the finished line on the calling thread and hands
 * it to a disk job, which moves a full file aside before adding to it. Read waits for the jobs and
 * then joins the old file and the current one.
 */
#include "engine/files/journal.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "engine/base/utf8.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "engine/loop/time.h"

namespace engine {
namespace {

// In code points of the given text, counted before line breaks are escaped.
constexpr size_t kMaxTextLength = 16384;

std::string CurrentPath() { return JoinPath(DataFolder(), "journal.log"); }

std::string OldPath() { return JoinPath(DataFolder(), "journal.old.log"); }

std::string OneLine(std::string_view text) {
  std::u32string line;
  for (const char32_t character : DecodeUtf8(text).substr(0, kMaxTextLength)) {
    if (character == '\n') {
      line += U"\\n";
    } else if (character != '\r') {
      line += character;
    }
  }
  return EncodeUtf8(line);
}

}  // namespace

void Journal::Append(std::string_view service, std::string_view text) {
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(time::UtcMilliseconds() / 1000));
  auto write = [path = CurrentPath(), oldPath = OldPath(),
                line = fmt::format("{:%FT%T}Z {}: {}\n", now, service, OneLine(text))] {
    // A file of 524000 bytes and a line of 300 make 524300, past the 524288 allowed, so the line
    // starts a new file.
    if (FileExists(path) && std::filesystem::file_size(path) + line.size() > kMaxFileSize) {
      RenameFile(path, oldPath);
    }
    AppendToFile(path, line);
  };
  jobs_.Run(Lane::Disk, std::move(write), {this, &Journal::HandleWritten});
}

std::string Journal::Read() {
  jobs_.Wait();
  return ReadFileIfPresent(OldPath()).value_or("") + ReadFileIfPresent(CurrentPath()).value_or("");
}

void Journal::HandleWritten(Outcome<>& outcome) {
  // A success leaves warned_ alone; the first failure sets it and is shown, and later ones are
  // dropped.
  if (outcome.Ok() || std::exchange(warned_, true)) return;
  console::Write(LogLevel::Warning, outcome.Error());
}

}  // namespace engine
