#pragma once

#include <map>
#include <string>
#include <vector>

#include "cook/tables/authored_tables.h"

namespace zavudu::cook {

/// The cooked name of each file, by its folder and authored name: "content/sound/bundle/shot".
using StampedNames = std::map<std::string, std::string>;

/// Fills every row's cooked columns: row names become ids and file names get their stamps. A member
/// that is wrong is left out and becomes a problem.
void ResolveRows(std::vector<AuthoredTable>& tables, const StampedNames& files, Problems& problems);

}  // namespace zavudu::cook
