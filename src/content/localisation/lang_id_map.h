#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldList;
}

namespace zavudu {

/// One language of the language map.
struct LangIdMapEntry {
  void Fields(engine::FieldList& fields);

  /// The device language that this entry answers to, as the device names it ("en").
  std::string engineLangId;
  int32_t embeddedLangId = 0;
  /// The code of files and keys.
  std::string target;
  std::string title;
  std::string iosName;
  /// Only supported entries take part in a choice.
  bool supported = false;
  /// The fallback language.
  bool byDefault = false;
};

/// A configuration asset: the languages that the game knows, in order.
struct LangIdMap {
  void Fields(engine::FieldList& fields);

  std::vector<LangIdMapEntry> entries;
};

}  // namespace zavudu
