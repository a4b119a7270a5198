#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/rows/table_schema.h"
#include "cook/convert/converter.h"
#include "cook/package/problems.h"

namespace zavudu {
class IAssemblyScanner;
}

namespace zavudu::cook {

/// The member that names a row for links, and is not cooked.
inline constexpr std::string_view kRefKey = "ref";

struct AuthoredRow {
  int32_t id = 0;
  /// As written, less the rows nested in it, and with its id and the link to its master.
  engine::DataNode source;
  /// The columns as they go into the content file; `ResolveRows` fills it.
  engine::DataNode cooked = engine::DataNode::Map();
};

struct AuthoredTable {
  const TableSchema* schema;
  std::vector<AuthoredRow> rows;
};

/// Every table of the registry with its rows out of `files`, in order of path. Throws `DataError`
/// for a file that is not an object of lists of rows, and for a repeated id.
std::vector<AuthoredTable> ReadTables(const Files& files, const IAssemblyScanner& registry,
                                      Problems& problems);

/// Null on a miss.
const AuthoredTable* FindTable(std::span<const AuthoredTable> tables, std::string_view key);

}  // namespace zavudu::cook
