#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/console/debug_environment.h"
#include "devtools/console/string_tag.h"

namespace zavudu {

/// The console's filter row. Its text selects items by their lower-case search text, in either
/// keyboard layout: first the items holding the whole text, then those holding every word of it.
/// The text is kept in the console's store under `saveKey`.
class FilterUtility {
 public:
  /// Restores the text saved under `saveKey`, one key per kind of filtered item.
  FilterUtility(DebugEnvironment environment, std::string saveKey);

  const std::string& Value() const { return filter_; }
  void SetValue(std::string text);
  /// None, empty or white space.
  bool Empty() const;
  void Clear() { SetValue({}); }

  /// The matching items, in order, whole-text matches first and none twice.
  template <class T>
  std::vector<T*> Filter(const std::vector<T*>& items,
                         const std::function<const std::string&(const T&)>& getHash);
  /// The text with the matches in bold; unchanged with an empty filter. Safe on several threads.
  std::string MarkItem(std::string_view text) const;
  /// Draws "filter:", the field and "x"; saves the text, or forgets it when blank.
  void Render();

  const DebugStyles* styles = nullptr;
  std::optional<int> width;

 private:
  /// Splits the text into `tags_`; false for a text of one word.
  bool SplitWords();
  bool HoldsEveryWord(const std::string& text) const;

  DebugEnvironment environment_;
  std::string saveKey_;
  std::string filter_;
  StringTag mainStringTag_{""};
  std::vector<StringTag> tags_;
};

template <class T>
std::vector<T*> FilterUtility::Filter(const std::vector<T*>& items,
                                      const std::function<const std::string&(const T&)>& getHash) {
  if (Empty()) return items;
  mainStringTag_ = StringTag(filter_);
  tags_.clear();
  std::vector<T*> found;
  std::vector<bool> taken(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    if (!mainStringTag_.PresentIn(getHash(*items[i]))) continue;
    taken[i] = true;
    found.push_back(items[i]);
  }
  if (!SplitWords()) return found;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!taken[i] && HoldsEveryWord(getHash(*items[i]))) found.push_back(items[i]);
  }
  return found;
}

}  // namespace zavudu
