#pragma once

#include <string>
#include <string_view>

#include "cook/package/cooker.h"

namespace zavudu::cook {

// The first two start an engine of their own, and throw `DataError` for what cannot be cooked.

struct BuildResult {
  int changedFiles;
  Problems problems;
};

/// Brings "package" and "hosting" in `outFolder` up to date.
BuildResult BuildContent(const CookOptions& options, const std::string& outFolder);

/// All that is wrong with the data. Only the cache is written to.
Problems CheckContent(const CookOptions& options);

/// An AMF3 document as JSON. Throws, with one line of text, when it is malformed.
std::string DumpAmf(std::string_view bytes);

}  // namespace zavudu::cook
