/*
 * Turns a JSON document into a filled content store. Each table that a fabric declares takes its
 * rows out of the parsed document, so what remains afterwards is unknown and fails. Columns are
 * written into the rows, while texts go to the static `ContentMap::localeMap`, which outlives a
 * store and is therefore cleared both before a fill and when the fixture ends.
 */
#include "support/content/content_test.h"

#include "assets/register_assets.h"
#include "content/localisation/localisation.h"
#include "content/register_content.h"
#include "content/settings/settings_binding.h"
#include "content/store/content_map.h"
#include "content/store/content_map_fabric.h"
#include "core/registry/assembly_scanner_utils.h"
#include "engine/data/data_node.h"

namespace zavudu::testing {
namespace {

using engine::DataNode;

void SetColumn(ContentItem& row, const Column& column, const DataNode& value) {
  if (column.kind == ColumnKind::Text) {
    // A number given for a text column is kept as its JSON text, so 5 is stored as "5".
    column.Text(row) = value.IsNumber() ? value.ToJson() : value.AsText();
  } else if (column.kind == ColumnKind::Float) {
    column.Float(row) = value.AsFloat();
  } else {
    column.Int(row) = value.IsBool() ? value.AsBool() : static_cast<int32_t>(value.AsInteger());
  }
}

std::shared_ptr<ContentItem> ReadRow(const TableSchema& schema, const DataNode& source) {
  auto row = schema.CreateRow();
  for (const DataNode& member : source.AsMap()) {
    if (!schema.HasText(member.Key())) SetColumn(*row, schema.At(member.Key()), member);
  }
  for (const std::string_view field : schema.Texts()) {
    const DataNode* text = source.Find(field);
    auto& fields = ContentMap::localeMap.tables[std::string(schema.Key())];
    // The columns are already filled, so `GetLocaleKey` works on a complete row.
    if (text) fields[std::string(field)][row->GetLocaleKey()] = text->AsText();
  }
  return row;
}

}  // namespace

void FillContent(Context& context, std::string_view json) {
  if (!context.content) context.content = std::make_shared<Content>();
  context.content->Clear();
  ContentMap::localeMap = {};

  DataNode source = DataNode::Parse(json, "content");
  auto& freeTexts = ContentMap::localeMap.tables[LocaleMap::FREE_TEXTS][""];
  // `Take` removes the entry, which keeps it out of the check for unknown tables below.
  if (const auto texts = source.Take(LocaleMap::FREE_TEXTS)) {
    for (const DataNode& text : texts->AsMap()) freeTexts[text.Key()] = text.AsText();
  }
  const IAssemblyScanner& scanner = *context.assemblyScanner;
  for (const auto& fabric : AssemblyScannerUtils::CreateInstances<IContentMapFabric>(scanner)) {
    ContentTable table(fabric->Schema());
    if (const auto rows = source.Take(fabric->Key())) {
      for (const DataNode& row : rows->AsList()) table.Add(ReadRow(fabric->Schema(), row));
    }
    // A table without rows in the document is still added, empty.
    context.content->Add(std::move(table));
  }
  for (const DataNode& unknown : source.AsMap()) unknown.Fail("unknown table " + unknown.Key());
  // Binding waits until all tables and texts are in place, so their order in the document does not
  // matter.
  BindSettingsAndContent(*context.content, scanner);
}

ContentTest::ContentTest() {
  // The language and its map are kept for the process, and each test starts as a process does.
  Localisation::Reset();
  RegisterContent(Registry());
  RegisterAssets(Registry());
  // With an empty store in place, `Store()` can be dereferenced before any `LoadContent`.
  permanent_->content = std::make_shared<Content>();
}

ContentTest::~ContentTest() { ContentMap::localeMap = {}; }

}  // namespace zavudu::testing
