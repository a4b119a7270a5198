/*
 * Applies a tree patch to the bound tables level by level: patch, table, row, field. The
 * constructor indexes the store's tables by shortened class name; each level then finds its target
 * by key and hands the rest down, ending in `SetColumn`, which writes straight into the row's
 * member. Tables, rows and fields each run inside `Contained`, so a failure costs only that part,
 * and nothing already written is undone.
 */
#include "content/patches/patch_utils_tree_format.h"

#include <stdexcept>

#include "content/patches/scene_patch_utils.h"
#include "content/rows/table_schema.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/data/data_node.h"
#include "engine/math/scalar.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/text/format.h"
#include "foundation/text/text_utils.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

using engine::DataNode;

// `ContentPackEntry` becomes `ContentPack`. The search restarts after each cut, so no "Entry" is
// left anywhere in the name.
std::string TableName(const TableSchema& schema) {
  std::string name = schema.RowName();
  for (size_t at; (at = name.find("Entry")) != name.npos;) name.erase(at, 5);
  return name;
}

std::string_view KindName(const DataNode& value) {
  if (value.IsNull()) return "Null";
  return value.IsList() ? "Array" : "Object";
}

/// Reports the failure of one part of a patch, so that the others go on.
template <class Apply>
void Contained(Apply&& apply) {
  // Only types derived from `std::exception` are caught, and changes that `apply` made before
  // throwing stay in place.
  try {
    apply();
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_WARNING, error);
  }
}

/// The column of the member that a field key names: "in_build" gives `InBuild`.
const Column& FindMember(const TableSchema& schema, std::string_view key) {
  const std::string member = TextUtils::ToCamelCase(key);
  for (const Column& column : schema.Columns()) {
    if (PropertyName(column.key) == member) return column;
  }
  throw std::invalid_argument(Format("unknown prop {0} in {1}", member, schema.RowName()));
}

void SetFromText(const Column& column, ContentItem& row, const std::string& text) {
  // Links need their own path: empty text clears the link to 0, "12" gives id 12, and other text
  // ends at the throw below.
  if (column.kind == ColumnKind::Link && (text.empty() || TryParseInt(text))) {
    column.Int(row) = text.empty() ? 0 : ParseInt(text);
    return;
  }
  switch (column.kind) {
    case ColumnKind::Int:
    case ColumnKind::Flag: column.Int(row) = ReflectionUtils::Convert<int32_t>(text); return;
    case ColumnKind::Float: column.Float(row) = ReflectionUtils::Convert<float>(text); return;
    case ColumnKind::Text: column.Text(row) = text == "null" ? "" : text; return;
    case ColumnKind::Link: break;
  }
  throw std::invalid_argument(Format("unable to convert {0} to a link", text));
}

/// The number is taken as a 32-bit float, as the patch format defines.
void SetFromNumber(const Column& column, ContentItem& row, float number) {
  // A link drops the fraction while integers and flags round: 2.7 gives link id 2 but integer 3.
  // As a float, 16777217 becomes 16777216; an id sent as text is parsed as an integer instead.
  switch (column.kind) {
    case ColumnKind::Link: column.Int(row) = engine::TruncateToInt(number); return;
    case ColumnKind::Int:
    case ColumnKind::Flag: column.Int(row) = engine::RoundToInt(number); return;
    case ColumnKind::Float: column.Float(row) = number; return;
    case ColumnKind::Text: column.Text(row) = ToText(number); return;
  }
}

}  // namespace

PatchUtilsTreeFormat::PatchUtilsTreeFormat(const Context& context) {
  // Without content the index stays empty, and each table member of a patch is then reported as
  // not found.
  if (!context.content) return;
  for (const auto& table : context.content->Tables()) {
    tablesByName_[TableName(table->Schema())] = table;
  }
}

void PatchUtilsTreeFormat::ApplyPatch(std::string_view source) {
  ApplyPatch(DataNode::Parse(source, "patch"));
}

void PatchUtilsTreeFormat::ApplyPatch(const DataNode& patchJson) {
  // Drops lines left behind when an exception from the scene patch, which is not contained, cut an
  // earlier call short.
  report_.clear();
  for (const DataNode& member : patchJson.AsMap()) {
    if (member.Key() == "version") {
      AddReportLine("Apply patch " + (member.IsText() ? member.AsText() : member.ToJson()));
    } else if (member.Key() == "scenes") {
      ScenePatchUtils::ApplyPatch(member);
    } else if (member.Key() != "format") {
      Contained([&] { ApplyTable(member); });
    }
  }
  LogReport();
}

void PatchUtilsTreeFormat::ApplyTable(const DataNode& table) {
  // "content_pack" is looked up as "ContentPack", the form that `TableName` gives
  // `ContentPackEntry`.
  const auto found = tablesByName_.find(TextUtils::ToCamelCase(table.Key()));
  if (found == tablesByName_.end()) {
    throw std::invalid_argument("Unable to find table " + table.Key());
  }
  for (const DataNode& row : table.AsMap()) {
    Contained([&] { ApplyRow(*found->second, row); });
  }
  ContentMap::NoteChange();
}

void PatchUtilsTreeFormat::ApplyRow(ContentTable& table, const DataNode& row) {
  const int32_t id = ReflectionUtils::Convert<int32_t>(row.Key());
  const std::string& rowClass = table.Schema().RowName();
  // Only the text "null" deletes; a JSON null is not text and goes on to the code below.
  if (row.IsText() && row.AsText() == "null") {
    table.Remove(id);
    AddReportLine(Format("Delete entry {0}[{1}]", rowClass, id));
    return;
  }
  // The row is made before its fields are read, so an empty map is enough to add one.
  ContentItem& item = table.FindOrCreate(id);
  for (const DataNode& field : row.AsMap()) {
    Contained([&] {
      // Texts by language live in the language file, not in a member: they are not applied.
      const std::string applied =
          field.IsMap() ? "ignore locale"
                        : SetColumn(FindMember(table.Schema(), field.Key()), item, field);
      AddReportLine(Format("Apply {0}[{1}].{2} = {3}", rowClass, id, field.Key(), applied));
    });
  }
}

// Returns the patch's value for the report, not what was stored: 2.7 for an integer column is
// logged as 2.7 though 3 is stored. Booleans take the number path as 1 or 0, which `Flag` reads as
// true or false.
std::string PatchUtilsTreeFormat::SetColumn(const Column& column, ContentItem& row,
                                            const DataNode& value) {
  if (value.IsText()) {
    SetFromText(column, row, value.AsText());
  } else if (value.IsNumber()) {
    SetFromNumber(column, row, value.AsFloat());
  } else if (value.IsBool()) {
    SetFromNumber(column, row, value.AsBool() ? 1.0f : 0.0f);
  } else {
    throw std::invalid_argument(
        Format("Unknown type of data {0} ({1})", KindName(value), value.ToJson()));
  }
  return value.ToJson();
}

}  // namespace zavudu
