#pragma once

#include <string_view>

namespace zavudu::drive {

/// How often `text` stands in this data folder's journal of outside services. Counts over both of
/// its files, so a count can fall once the older file is dropped for size.
int JournalCount(std::string_view text);

}  // namespace zavudu::drive
