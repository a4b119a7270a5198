#pragma once

#include <map>
#include <string>
#include <vector>

#include "cook/tables/authored_tables.h"

namespace zavudu::cook {

struct CookedLanguage {
  /// The language file.
  std::string file;
  /// The built-in texts, which serve until that has loaded.
  std::string embedded;
};

/// The main language and each that has a folder in `files`, by code. A text that a language lacks
/// is a problem, and is taken from the main language. Throws `DataError` for a malformed file.
std::map<std::string, CookedLanguage> ReadLanguages(const Files& files,
                                                    const std::vector<AuthoredTable>& tables,
                                                    const std::string& mainLanguage,
                                                    Problems& problems);

}  // namespace zavudu::cook
