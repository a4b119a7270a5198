/*
 * Fills the `cooked` columns of each row from its source, turning names into ids and file names
 * into their stamped forms. `ResolveRows` first indexes the ids and names of all tables, so a row
 * may refer to one in a later table or further down its own. `RowResolver` then picks the
 * conversion by the column's role and kind, and a `RowIndex` answers each lookup. A member that
 * fails is recorded in `Problems` and the others go on.
 */
#include "cook/tables/row_resolver.h"

#include "engine/data/field_types.h"
#include "foundation/text/strings.h"
#include "foundation/text/to_text.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

/// The members by which a row can be named; an earlier one hides a later one.
constexpr std::string_view kNamingKeys[] = {kRefKey,     "tech_title", "admin_title",
                                            "file_path", "bundle",     "file"};

/// "@item/rifle" is that row's id in a column of any kind.
bool IsRowReference(const DataNode& value) {
  return value.IsText() && value.AsText().starts_with('@') && ContainsText(value.AsText(), "/");
}

// Keeps an integer in its integer form instead of passing it through a floating-point number.
std::string NumberText(const DataNode& number) {
  return number.GetKind() == DataNode::Kind::Integer ? ToText(number.AsInteger())
                                                     : ToText(number.AsNumber());
}

/// The ids of one table, and the names that lead to them.
class RowIndex {
 public:
  explicit RowIndex(const AuthoredTable& table) : key_(table.schema->Key()) {
    for (const AuthoredRow& row : table.rows) ids_.insert(row.id);
    for (const std::string_view namingKey : kNamingKeys) {
      std::map<std::string, std::vector<int32_t>> named;
      for (const AuthoredRow& row : table.rows) {
        const DataNode* name = row.source.Find(namingKey);
        if (name && name->IsText()) named[name->AsText()].push_back(row.id);
      }
      // `merge` takes only names that are not there yet. If row 1 has the ref "rifle" and row 2
      // the tech_title "rifle", the name leads to row 1 and is not ambiguous.
      names_.merge(named);
    }
  }

  int32_t IdOf(const std::string& name, const DataNode& where) const {
    const auto found = names_.find(name);
    if (found == names_.end()) where.Fail(fmt::format("\"{}\" has no row \"{}\"", key_, name));
    // Two rows may share a name under the same key as long as nothing refers to it.
    if (found->second.size() > 1) {
      where.Fail(fmt::format("several rows of \"{}\" are named \"{}\"", key_, name));
    }
    return found->second.front();
  }

  int32_t Follow(const DataNode& link) const {
    if (link.IsText()) return IdOf(link.AsText(), link);
    const auto id = engine::ReadValue<int32_t>(link);
    // 0 stands for no row, so it needs no match.
    if (id != 0 && !ids_.contains(id)) link.Fail(fmt::format("\"{}\" has no row {}", key_, id));
    return id;
  }

 private:
  std::string_view key_;
  std::set<int32_t> ids_;
  std::map<std::string, std::vector<int32_t>> names_;
};

class RowResolver {
 public:
  RowResolver(const std::vector<AuthoredTable>& tables, const StampedNames& files) : files_(files) {
    for (const AuthoredTable& table : tables) {
      // Both maps lead to the same index: links find it by row type, references by table key.
      // Elements of a `std::map` do not move, so the pointer stays valid as more are added.
      byKey_[table.schema->Key()] =
          &byType_.try_emplace(table.schema->RowType(), table).first->second;
    }
  }

  void Resolve(const TableSchema& schema, const DataNode& member, DataNode& cooked) const {
    // These members are left out of the cooked row and need no column.
    if (member.Key() == kRefKey || schema.HasText(member.Key())) return;
    const Column* column = schema.Find(member.Key());
    if (!column)
      member.Fail(fmt::format("\"{}\" has no column \"{}\"", schema.Key(), member.Key()));
    // Comes after the column check, so a misspelt member is reported even when it is null.
    if (member.IsNull()) return;
    cooked.Set(member.Key(), column->role == ColumnRole::File ? FileName(schema, member)
                                                              : Value(*column, member));
  }

 private:
  DataNode Value(const Column& column, const DataNode& value) const {
    if (column.kind == ColumnKind::Text) return Text(value);
    if (column.kind == ColumnKind::Float) return value.AsNumber();
    // Comes before the link case, so a reference looks in the table it names and not in the one
    // the column links to.
    if (IsRowReference(value)) return Dereference(value);
    if (column.kind == ColumnKind::Link) return IndexOf(column, value).Follow(value);
    // A flag becomes 1 or 0.
    return value.IsBool() ? int{value.AsBool()} : engine::ReadValue<int32_t>(value);
  }

  /// A list is a vector or a sequence, its parts joined by ";".
  std::string Text(const DataNode& value) const {
    // Applies to the parts of a list too, since they come back through here: ["@item/rifle", 2]
    // with rifle as row 7 gives "7;2".
    if (IsRowReference(value)) return ToText(Dereference(value));
    if (value.IsNumber()) return NumberText(value);
    if (!value.IsList()) return value.AsText();
    std::vector<std::string> parts;
    for (const DataNode& part : value.AsList()) parts.push_back(Text(part));
    return Join(parts, ";");
  }

  DataNode FileName(const TableSchema& schema, const DataNode& value) const {
    // An empty name means no file and is kept as it is.
    if (value.AsText().empty()) return value;
    // The stamped names are keyed by the column's folder followed by the authored name.
    const auto file = files_.find(schema.FolderOf(value.Key()) + value.AsText());
    if (file != files_.end()) return file->second;
    value.Fail(fmt::format("\"{}\" has no {} \"{}\"", schema.Key(), value.Key(), value.AsText()));
  }

  int32_t Dereference(const DataNode& value) const {
    const std::string& text = value.AsText();
    const size_t slash = text.find('/');
    // In "@item/rifle" the slash is at 5, so the key is the 4 characters from 1, "item", and the
    // name starts at 6. Only the first slash divides, so a name may contain more of them.
    const std::string key = text.substr(1, slash - 1);
    const auto index = byKey_.find(key);
    if (index == byKey_.end()) value.Fail(fmt::format("unknown table \"{}\"", key));
    return index->second->IdOf(text.substr(slash + 1), value);
  }

  const RowIndex& IndexOf(const Column& link, const DataNode& where) const {
    const auto index = byType_.find(*link.linkType);
    if (index == byType_.end()) where.Fail("there is no table of " + TypeName(*link.linkType));
    return index->second;
  }

  const StampedNames& files_;
  std::map<std::type_index, RowIndex> byType_;
  // Points into `byType_`, so a copy of the resolver would still refer to the original's indexes.
  std::map<std::string_view, const RowIndex*> byKey_;
};

}  // namespace

void ResolveRows(std::vector<AuthoredTable>& tables, const StampedNames& files,
                 Problems& problems) {
  // Built once, before any row is cooked; it reads only the ids and sources, which the loop leaves
  // unchanged.
  const RowResolver resolver(tables, files);
  for (AuthoredTable& table : tables) {
    for (AuthoredRow& row : table.rows) {
      for (const DataNode& member : row.source.AsMap()) {
        problems.Try([&] { resolver.Resolve(*table.schema, member, row.cooked); });
      }
    }
  }
}

}  // namespace zavudu::cook
