#pragma once

#include <string>
#include <string_view>

namespace zavudu {

/// One search word in three keyboard forms: as typed, and as the same keys would have typed it in
/// the Latin and in the Russian layout. Everything works on code points, in lower case.
class StringTag {
 public:
  explicit StringTag(std::string_view word);

  /// Whether the text holds any of the forms, compared exactly (search texts are lower case).
  bool PresentIn(std::string_view text) const;
  /// Every match of any form, in any letter case, wrapped in <b> and </b>.
  std::string Mark(std::string_view text) const;

  std::string comparerRus;
  std::string comparerEng;
  std::string comparer;
};

}  // namespace zavudu
