#pragma once

namespace zavudu {

struct ErrorReporterDeveloperSettings {
  /// Editor sessions send their error reports too.
  static inline bool reportErrorsInEditor = false;
};

}  // namespace zavudu
