#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/field_types.h"

namespace zavudu::cook {

/// "content.json": what holds for the content as a whole.
struct Manifest {
  /// Throws `DataError`.
  static Manifest Read(const std::string& dataFolder);
  void Fields(engine::FieldList& fields);

  std::string version;
  /// Unix seconds, for the packaged-asset list.
  int64_t released = 0;
  /// The language of plain row texts, and what other languages fall back on.
  std::string language = "en";
  /// The content pack of each bundle, by "KIND/NAME". All else is in pack 1.
  std::map<std::string, int> packs;
  /// Members of the version info, over those that the cooker works out.
  engine::DataNode versionInfo = engine::DataNode::Map();
};

}  // namespace zavudu::cook
