/*
 * Draws the filter row and keeps its text in step with the store, from which the constructor
 * restores it. SetValue also rebuilds the whole-text tag, which MarkItem uses unless a search has
 * split the text into words. Filter, a template in the header, clears the word tags before it
 * calls SplitWords and HoldsEveryWord.
 */
#include "devtools/console/filter_utility.h"

#include <algorithm>

#include "core/developer/prefs.h"
#include "foundation/text/text_utils.h"

namespace zavudu {
namespace {

constexpr float kLabelWidth = 50;
constexpr float kClearWidth = 20;
constexpr int kReservedWidth = 85;
/// Of the text field, for a host that does not know the row's width.
constexpr float kNaturalWidth = 300;

}  // namespace

FilterUtility::FilterUtility(DebugEnvironment environment, std::string saveKey)
    : environment_(environment), saveKey_(std::move(saveKey)) {
  if (environment_.prefs->HasKey(saveKey_)) SetValue(environment_.prefs->GetString(saveKey_));
}

void FilterUtility::SetValue(std::string text) {
  filter_ = std::move(text);
  mainStringTag_ = StringTag(filter_);
}

bool FilterUtility::Empty() const {
  return filter_.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string FilterUtility::MarkItem(std::string_view text) const {
  if (Empty()) return std::string(text);
  if (tags_.empty()) return mainStringTag_.Mark(text);
  std::string marked(text);
  for (const StringTag& tag : tags_) marked = tag.Mark(marked);
  return marked;
}

void FilterUtility::Render() {
  engine::Gui& gui = engine::Get<engine::Gui>();
  const DebugStyles shown = styles ? *styles : DebugStyles{};
  gui.Row([&] {
    engine::GuiStyle label = shown.label;
    label.width = kLabelWidth * shown.scale;
    gui.Label("filter:", label);
    engine::GuiStyle input = shown.input;
    // The reserved 85 covers the label and the button, 50 and 20, plus 15 more. At scale 2 a row
    // of 400 gives 2 * (400 - 85) = 630; a width of 100 or less, or none, gives 2 * 300 = 600.
    input.width = shown.scale * (width && *width > 100 ? *width - kReservedWidth : kNaturalWidth);
    std::string text = environment_.layout->TextField("filter", filter_, input);
    engine::GuiStyle clear = shown.button;
    clear.width = std::max(kClearWidth * shown.scale, clear.height);
    clear.centered = true;
    if (gui.Button("x", clear)) text.clear();
    if (text != filter_) SetValue(std::move(text));
  });
  // This runs on each draw; with JsonPrefs as the store, the file is written only when the saved
  // text really changes.
  if (Empty()) {
    environment_.prefs->DeleteKey(saveKey_);
  } else {
    environment_.prefs->SetString(saveKey_, filter_);
  }
}

bool FilterUtility::SplitWords() {
  if (filter_.find(' ') == std::string::npos) return false;
  // Appends without clearing, so `tags_` must be empty on entry.
  for (const std::string& word : TextUtils::SplitByChar(filter_, ' ')) tags_.emplace_back(word);
  return true;
}

bool FilterUtility::HoldsEveryWord(const std::string& text) const {
  return std::ranges::all_of(tags_, [&](const StringTag& tag) { return tag.PresentIn(text); });
}

}  // namespace zavudu
