/*
 * Counts a text's occurrences in the journal, which is read anew on each call.
 */
#include "player/journal_count.h"

#include <string>

#include "engine/files/journal.h"

namespace zavudu::drive {

int JournalCount(std::string_view text) {
  const std::string journal = engine::Get<engine::Journal>().Read();
  int count = 0;
  // Stepping on by one character counts overlaps too: "aa" stands twice in "aaa".
  for (size_t at = journal.find(text); at != std::string::npos; at = journal.find(text, at + 1))
    ++count;
  return count;
}

}  // namespace zavudu::drive
