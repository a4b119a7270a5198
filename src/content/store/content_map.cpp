/*
 * Routes lookups by id to the single bound store and counts changes in a revision. Binding,
 * unbinding and the table edits that call `NoteChange` move the revision, which tells holders of
 * earlier results that they may be stale.
 */
#include "content/store/content_map.h"

#include "content/rows/table_schema.h"
#include "content/store/content.h"
#include "content/store/row_class_names.h"
#include "core/errors/exc.h"
#include "foundation/text/format.h"

namespace zavudu::ContentMap {
namespace {

// Not owned; a store unbinds itself before it is cleared or destroyed.
const Content* bound = nullptr;
uint64_t revision = 1;

const ContentTable* BoundTable(const std::type_info& type) {
  return bound ? bound->TryGetMap(type).get() : nullptr;
}

}  // namespace

void Bind(const Content& content) {
  bound = &content;
  NoteChange();
}

void Unbind(const Content& content) {
  // A new store may be bound before the old one is destroyed, and the old one's destructor must
  // then leave the new binding alone.
  if (bound != &content) return;
  bound = nullptr;
  NoteChange();
}

uint64_t Revision() { return revision; }

void NoteChange() { ++revision; }

const ContentItem* Find(int32_t id, const std::type_info& type) {
  const ContentTable* table = id == 0 ? nullptr : BoundTable(type);
  return table ? table->Find(id) : nullptr;
}

std::vector<const ContentItemLink*> FindLinks(int32_t id, const std::type_info& type) {
  const ContentTable* table = id == 0 ? nullptr : BoundTable(type);
  // A table whose schema has no master column yields no links, just like a missing table.
  const Column* master = table ? table->Schema().Find(ColumnRole::Master) : nullptr;
  if (!master) return {};
  std::vector<const ContentItemLink*> links;
  for (const auto& row : table->Rows()) {
    // The cast is to a reference, so a row that is not a link throws `std::bad_cast` instead of
    // giving null.
    if (master->Int(*row) == id) links.push_back(&dynamic_cast<const ContentItemLink&>(*row));
  }
  return links;
}

bool SetLocale(std::string_view table, std::string_view field, const std::string& key,
               std::string value) {
  auto* texts = localeMap.FindField(table, field);
  if (texts) (*texts)[key] = std::move(value);
  return texts;
}

void detail::ReportMissing(const char* format, const std::type_info& type, int32_t id,
                           std::string_view customWarning) {
  Exc::Report(ExcMap::CONTENT_MISSING_DATA, Format(format, RowClassName(type), id, customWarning));
}

}  // namespace zavudu::ContentMap
