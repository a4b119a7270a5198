/*
 * Reads the authored files into one table per schema of the registry. `ReadFile` hands each row to
 * `ReadRow`, which claims an id and lifts nested lists of detail rows out into their own tables;
 * `ReadDetails` calls it again for those, so nesting can go to any depth. Errors in files and rows
 * are gathered and thrown together at the end of the reading, while an unknown table only goes to
 * the caller's `Problems`.
 */
#include "cook/tables/authored_tables.h"

#include "content/store/content_map_fabric.h"
#include "core/registry/assembly_scanner_utils.h"
#include "engine/data/field_types.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

/// Rows without an id are numbered on from here, in the order in which they are read.
constexpr int32_t kFirstAutomaticId = 100001;

/// A row of one member, which counts as written where `master` is.
DataNode RowWith(std::string_view key, DataNode value, const DataNode& master) {
  DataNode row = master;
  row.Items().clear();
  row.Set(key, std::move(value));
  return row;
}

// Good for one `Run`, which moves the tables out. The list of tables is complete after
// construction, so references to its elements stay valid while rows are added through the
// recursion.
class TableReader {
 public:
  TableReader(const IAssemblyScanner& registry, Problems& problems) : problems_(problems) {
    for (const auto& fabric : AssemblyScannerUtils::CreateInstances<IContentMapFabric>(registry)) {
      tables_.push_back({&fabric->Schema()});
    }
  }

  std::vector<AuthoredTable> Run(const Files& files) {
    for (const auto& [path, text] : files) {
      errors_.Try([&] { ReadFile(DataNode::Parse(text, "tables/" + path)); });
    }
    errors_.ThrowIfAny();
    return std::move(tables_);
  }

 private:
  struct Ids {
    int32_t next = kFirstAutomaticId;
    // Where each id was first claimed, for the message about a repeated one.
    std::map<int32_t, std::string> places;
  };

  AuthoredTable* Find(std::string_view key) {
    return const_cast<AuthoredTable*>(FindTable(tables_, key));
  }

  void ReadFile(DataNode file) {
    // Called for its check: it refuses a file that is not an object before the items are walked.
    file.AsMap();
    for (DataNode& rows : file.Items()) {
      AuthoredTable* table = Find(rows.Key());
      if (!table) {
        problems_.Add(rows, fmt::format("unknown table \"{}\"", rows.Key()));
        continue;
      }
      rows.AsList();
      for (DataNode& row : rows.Items()) errors_.Try([&] { ReadRow(*table, std::move(row)); });
    }
  }

  void ReadRow(AuthoredTable& table, DataNode row) {
    // Claimed before the details are read, since they are linked to the master by this id.
    const int32_t id = ClaimId(*table.schema, row);
    // The keys are gathered first because `Take` removes members from the row being walked.
    std::vector<std::string> nested;
    for (const DataNode& member : row.AsMap()) {
      // A list under any other key stays in the row as the value of a column.
      if (member.IsList() && IsDetailOf(member.Key(), *table.schema))
        nested.push_back(member.Key());
    }
    for (const std::string& key : nested) ReadDetails(*Find(key), *row.Take(key), row, id);
    // Details are already in their tables when their master is added.
    table.rows.push_back({id, std::move(row)});
  }

  // A table is a detail of `master` when its master column links to that row type, so the nested
  // list's key must be the detail table's key.
  bool IsDetailOf(std::string_view key, const TableSchema& master) {
    const AuthoredTable* table = Find(key);
    const Column* link = table ? table->schema->Find(ColumnRole::Master) : nullptr;
    return link && link->linkType && *link->linkType == master.RowType();
  }

  /// A detail that is not an object stands for a row that has only that target.
  void ReadDetails(AuthoredTable& table, DataNode details, const DataNode& master,
                   int32_t masterId) {
    const Column* target = table.schema->Find(ColumnRole::Target);
    for (DataNode& detail : details.Items()) {
      DataNode row = std::move(detail);
      // With a target column "item", the plain detail "rifle" becomes the row {"item": "rifle"}.
      if (target && !row.IsMap()) row = RowWith(target->key, std::move(row), master);
      row.AsMap();
      // The master column is there, because `IsDetailOf` has found it.
      row.Set(table.schema->Find(ColumnRole::Master)->key, masterId);
      ReadRow(table, std::move(row));
    }
  }

  int32_t ClaimId(const TableSchema& schema, DataNode& row) {
    row.AsMap();
    Ids& ids = ids_[&schema];
    const std::string_view key = schema.IdColumn().key;
    // Each table counts for itself: its first two rows without an id get 100001 and 100002. An
    // authored id that is equal to one of these counts as repeated.
    if (!row.Find(key)) row.Set(key, ids.next++);
    const auto id = engine::ReadValue<int32_t>(row.At(key));
    const auto [first, isNew] = ids.places.try_emplace(id, row.Place());
    if (!isNew) {
      row.Fail(fmt::format("\"{}\" already has the id {}, at {}", schema.Key(), id, first->second));
    }
    return id;
  }

  Problems& problems_;
  engine::DataErrors errors_;
  std::vector<AuthoredTable> tables_;
  std::map<const TableSchema*, Ids> ids_;
};

}  // namespace

std::vector<AuthoredTable> ReadTables(const Files& files, const IAssemblyScanner& registry,
                                      Problems& problems) {
  return TableReader(registry, problems).Run(files);
}

const AuthoredTable* FindTable(std::span<const AuthoredTable> tables, std::string_view key) {
  for (const AuthoredTable& table : tables) {
    if (table.schema->Key() == key) return &table;
  }
  return nullptr;
}

}  // namespace zavudu::cook
