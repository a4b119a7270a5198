#pragma once

#include <string>
#include <vector>

#include "cook/package/problems.h"
#include "cook/package/scope.h"
#include "cook/tables/authored_tables.h"

namespace zavudu {
class IAssemblyScanner;
}

namespace zavudu::cook {

struct CookOptions {
  std::string dataFolder;
  std::string cacheFolder;
  /// For the resource "version".
  std::string clientVersion;
};

/// A data folder, cooked in memory.
struct CookedData {
  /// What ships with the game, and what a web server serves.
  Files package;
  Files hosting;

  /// The resources and the bundles, converted but with their documents as authored.
  std::vector<Scope> scopes;
  Files scaleTables;
  std::vector<AuthoredTable> tables;
  Problems problems;
};

/// Cooks with the tables of `registry`. Needs a running engine. Throws `DataError` for what cannot
/// be cooked at all.
CookedData Cook(const CookOptions& options, const IAssemblyScanner& registry);

/// Makes the folder hold exactly these files, touching only those that differ. Answers how many.
int WriteFolder(const std::string& folder, const Files& files);

}  // namespace zavudu::cook
