#include "assets/tables/sprite_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& SpriteAtlasesEntry::Schema() {
  using Row = SpriteAtlasesEntry;
  static const Table<Row> schema(
      "sprite_atlases",
      {{"bundle", &Row::Bundle, ColumnRole::File}, {"name", &Row::Name}, {"title", &Row::Title}},
      {.labels = {"title", "name", "id"}});
  return schema;
}

const TableSchema& SpritesEntry::Schema() {
  using Row = SpritesEntry;
  static const Table<Row> schema("sprites", {{"atlas", &Row::Atlas},
                                             {"bundle", &Row::Bundle, ColumnRole::File},
                                             {"file_path", &Row::FilePath},
                                             {"need_to_bake", &Row::NeedToBake},
                                             {"non_alpha", &Row::NonAlpha},
                                             {"title", &Row::Title}});
  return schema;
}

}  // namespace zavudu
