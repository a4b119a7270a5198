#include "cook/package/cook_cache.h"

#include <unistd.h>

#include "engine/files/archive/md5.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "foundation/numbers/parse_number.h"

// An entry is a run of fields, each its size on a line of its own and then its bytes: a path, its
// file, the next path, and so on.

namespace zavudu::cook {
namespace {

std::optional<std::string_view> TakeField(std::string_view& entry) {
  const size_t lineEnd = entry.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  const auto size = static_cast<size_t>(TryParseLong(entry.substr(0, lineEnd)).value_or(-1));
  entry.remove_prefix(lineEnd + 1);
  if (size > entry.size()) return std::nullopt;
  const std::string_view field = entry.substr(0, size);
  entry.remove_prefix(size);
  return field;
}

}  // namespace

std::string CookCache::PathOf(std::string_view key) const {
  return engine::JoinPath(folder_, engine::Md5Hex(key));
}

std::optional<Files> CookCache::Find(std::string_view key) const {
  const auto entry = engine::ReadFileIfPresent(PathOf(key));
  if (!entry || entry->empty()) return std::nullopt;
  Files files;
  for (std::string_view rest = *entry; !rest.empty();) {
    const auto path = TakeField(rest);
    const auto bytes = TakeField(rest);
    if (!path || !bytes) return std::nullopt;
    files.emplace(*path, *bytes);
  }
  return files;
}

void CookCache::Store(std::string_view key, const Files& files) const {
  std::string entry;
  for (const auto& [path, bytes] : files) {
    entry += fmt::format("{}\n{}{}\n", path.size(), path, bytes.size()) + bytes;
  }
  // Under a name of this process's own first, for another cooker may be writing the same entry.
  const std::string own = fmt::format("{}.{}", PathOf(key), getpid());
  engine::WriteFileAtomically(own, entry);
  engine::RenameFile(own, PathOf(key));
}

}  // namespace zavudu::cook
