#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/patches/patch_utils_base.h"

namespace engine {
class DataNode;
}

namespace zavudu {

class ContentItem;
class ContentTable;
class Context;
struct Column;

/// Changes bound content in place. A tree patch is a JSON object whose member "version" names it,
/// "scenes" holds a scene patch, and every other member is a table patch: row ids to "null" (delete
/// the row) or to field values by column key (a missing row is made). Made for one application; it
/// captures the tables of the store as they are.
class PatchUtilsTreeFormat : public PatchUtilsBase {
 public:
  explicit PatchUtilsTreeFormat(const Context& context);

  /// Throws `engine::DataError` for text that is not JSON, and passes on what the scene patch
  /// throws. A bad table, row or field is reported as "RUNTIME_WARNING" and the rest applied.
  void ApplyPatch(std::string_view source);
  void ApplyPatch(const engine::DataNode& patchJson);

 private:
  void ApplyTable(const engine::DataNode& table);
  void ApplyRow(ContentTable& table, const engine::DataNode& row);
  static std::string SetColumn(const Column& column, ContentItem& row,
                               const engine::DataNode& value);

  /// By the row class's name without "Entry": "ContentPack".
  std::map<std::string, std::shared_ptr<ContentTable>, std::less<>> tablesByName_;
};

}  // namespace zavudu
