#pragma once

#include <string_view>

#include "content/rows/table_schema.h"
#include "core/registry/type_registry.h"

namespace zavudu {

class ContentTable;
class IParser;

/// A table as the type registry lists it.
class IContentMapFabric {
 public:
  virtual ~IContentMapFabric() = default;

  virtual const TableSchema& Schema() const = 0;
  std::string_view Key() const { return Schema().Key(); }

  /// Reads the value that the parser has just begun: a list of rows, or an object whose members are
  /// rows. Any other value is an empty table. Throws for a malformed row and a repeated id.
  ContentTable Deserialize(IParser& parser) const;
};

template <class Row>
struct EntryFabric final : IContentMapFabric {
  const TableSchema& Schema() const override { return Row::Schema(); }
};

/// Registers the tables of these row classes, each under its class name and "Fabric".
template <class... Rows>
void AddTables(TypeRegistry& registry) {
  (registry.Add<IContentMapFabric, EntryFabric<Rows>>({.key = Rows::Schema().RowName() + "Fabric"}),
   ...);
}

}  // namespace zavudu
