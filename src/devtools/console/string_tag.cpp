/*
 * Builds a search word's three forms once, then finds or marks them in texts. PresentIn compares
 * the bytes as they stand, while Mark lowers both sides itself and so finds matches in mixed case.
 */
#include "devtools/console/string_tag.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "foundation/text/text_utils.h"

namespace zavudu {
namespace {

std::u32string LowerCodes(std::string_view text) {
  std::u32string codes = engine::DecodeUtf8(text);
  for (char32_t& code : codes) code = engine::ToLower(code);
  return codes;
}

}  // namespace

StringTag::StringTag(std::string_view word)
    : comparerRus(TextUtils::ConvertEnToRuByKeyBoard(word)),
      comparerEng(TextUtils::ConvertRuToEnByKeyBoard(word)),
      comparer(engine::ToLower(word)) {}

bool StringTag::PresentIn(std::string_view text) const {
  const auto holds = [text](const std::string& form) {
    // An empty form must be skipped, because `find` would report it in every text.
    return !form.empty() && text.find(form) != std::string_view::npos;
  };
  return holds(comparer) || holds(comparerRus) || holds(comparerEng);
}

std::string StringTag::Mark(std::string_view text) const {
  if (comparer.empty() || comparer == " ") return std::string(text);
  const std::u32string original = engine::DecodeUtf8(text);
  // Lowering goes code by code, so an index in `lower` is the same place in `original`.
  const std::u32string lower = LowerCodes(text);
  const std::u32string forms[] = {LowerCodes(comparer), LowerCodes(comparerRus),
                                  LowerCodes(comparerEng)};
  std::u32string marked;
  for (size_t at = 0; at < original.size();) {
    size_t length = 0;
    for (const std::u32string& form : forms) {
      if (!form.empty() && lower.compare(at, form.size(), form) == 0) {
        // The longest form wins and the scan resumes after it, so matches do not overlap: in "aaa"
        // the word "aa" marks just the first two letters.
        length = std::max(length, form.size());
      }
    }
    if (length == 0) {
      marked += original[at++];
      continue;
    }
    marked += U"<b>" + original.substr(at, length) + U"</b>";
    at += length;
  }
  return engine::EncodeUtf8(marked);
}

}  // namespace zavudu
