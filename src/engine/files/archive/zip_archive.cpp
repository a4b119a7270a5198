/*
 * Reads and writes zip archives wholly in memory through libzip. Reading opens the bytes as a
 * source, checks each entry's name and stated size, then unpacks it; writing adds the entries to
 * an empty source, closes the archive and copies out what libzip left there. Smart pointers own
 * the handles and are released by hand where libzip takes ownership.
 */
#include "engine/files/archive/zip_archive.h"

#include <zip.h>

#include <array>
#include <ctime>
#include <memory>
#include <unordered_set>

#include "engine/files/archive/gzip.h"
#include "engine/files/paths.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The 0 tells libzip not to free the bytes, and it does not copy them: they must outlive the
// source and any archive that reads from it.
Source MemorySource(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

/// The archive holds a reference of its own to the source.
Archive Open(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) throw ZipError("The archive is damaged or cut short: " + reason);
  // A successful open takes over the caller's reference. This adds one back, so that the archive
  // and the Source can each drop their own.
  zip_source_keep(source.get());
  return archive;
}

[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
  throw ZipError("The archive entry \"" + name + "\" " + reason);
}

void CheckName(const std::string& name) {
  if (!StaysInsideFolder(name)) Refuse(name, "points outside the archive");
}

/// Grows with what really comes out, so that a false size reserves nothing.
std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
  const EntryFile file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) Refuse(entry.name, std::string("is unreadable: ") + zip_strerror(archive));
  std::string bytes;
  std::array<char, 65536> chunk;
  // The <= allows one more read at the stated size, to find whether more follows. With a stated
  // size of 10 and 100000 real bytes, the first chunk already passes 10, the loop ends and the
  // entry is refused.
  while (bytes.size() <= entry.size) {
    const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
    if (count == 0) break;
    if (count < 0) Refuse(entry.name, std::string("is damaged: ") + zip_file_strerror(file.get()));
    bytes.append(chunk.data(), count);
  }
  if (bytes.size() != entry.size) Refuse(entry.name, "is not of its stated size");
  return bytes;
}

/// Zip stores local time, so the date is built from local time to give the same bytes in any zone.
time_t FixedEntryTime() {
  std::tm date{};
  date.tm_year = 100;
  date.tm_mday = 1;
  date.tm_hour = 12;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

void Add(zip_t* archive, const ZipEntry& entry) {
  CheckName(entry.name);
  Source content = MemorySource(entry.bytes);
  const zip_int64_t index =
      zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
  // libzip refuses a name that is already there, so a repeated entry ends here.
  if (index < 0) Refuse(entry.name, std::string("cannot be added: ") + zip_strerror(archive));
  // The archive owns the source from here on, and freeing it here too would free it twice. The
  // entry's bytes are not read until zip_close.
  std::ignore = content.release();
  zip_file_set_mtime(archive, index, FixedEntryTime(), 0);
}

std::string ContentOf(const Source& source) {
  zip_stat_t facts;
  if (zip_source_stat(source.get(), &facts) < 0 || zip_source_open(source.get()) < 0) {
    throw ZipError("The new archive cannot be read back");
  }
  std::string bytes(facts.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view bytes) {
  // libzip would open zero bytes as an archive without entries.
  if (bytes.empty()) throw ZipError("The archive is damaged or cut short: it has no bytes");
  const Source source = MemorySource(bytes);
  const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
  std::vector<ZipEntry> entries;
  std::unordered_set<std::string> names;
  size_t budget = kMaxUnpackedSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) < 0) {
      throw ZipError(zip_strerror(archive.get()));
    }
    const std::string name = entry.name;
    CheckName(name);
    if (name.ends_with('/')) continue;
    if (!names.insert(name).second) Refuse(name, "occurs twice");
    // Compared before subtracting, since the budget is unsigned. Of two entries of 300 MiB, the
    // first leaves 212 MiB of the 512 and the second is refused before it is unpacked.
    if (entry.size > budget) Refuse(name, "is too large");
    budget -= entry.size;
    entries.push_back({name, Unpack(archive.get(), entry)});
  }
  return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  // libzip deletes an archive without entries rather than write its bare end record.
  if (entries.empty()) return std::string("PK\5\6").append(18, '\0');
  const Source target = MemorySource({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const ZipEntry& entry : entries) Add(archive.get(), entry);
  if (zip_close(archive.get()) < 0) throw ZipError(zip_strerror(archive.get()));
  // A successful zip_close has freed the archive; after a failed one the smart pointer still
  // discards it.
  std::ignore = archive.release();
  return ContentOf(target);
}

}  // namespace engine
