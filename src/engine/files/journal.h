#pragma once

#include <string>
#include <string_view>

#include "engine/platform/jobs.h"

namespace engine {

/// Where the desktop drivers of outside services write what they were given: "journal.log" in the
/// data folder. A full journal becomes "journal.old.log", replacing the one before.
class Journal : public Module {
 public:
  /// In bytes, for each of the two files.
  static constexpr size_t kMaxFileSize = 512 * 1024;

  /// Adds the line "2025-03-03T10:00:00Z service: text", off the main thread. Line breaks in the
  /// text are written as "\n", and a very long text is cut. The first failure is a warning; no
  /// failure is an error, since errors are journalled too.
  void Append(std::string_view service, std::string_view text);

  /// Both files, oldest line first, once everything appended has been written.
  std::string Read();

 private:
  void HandleWritten(Outcome<>& outcome);

  Jobs& jobs_ = Get<Jobs>();
  bool warned_ = false;
};

}  // namespace engine
