/*
 * Turns a name into a path and queues the file work for it on the disk lane, handing the caller's
 * completion along. The path is built in the closure's capture, thus on the calling thread: a bad
 * name throws before anything is queued, and since the closure owns the path, `name` need not
 * outlive the call.
 */
#include "engine/files/storage.h"

#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"

namespace engine {

void Storage::Exists(std::string_view name, Completion<bool> done) {
  auto examine = [path = PathOf(name)] { return FileExists(path); };
  jobs_.Compute<bool>(Lane::Disk, std::move(examine), std::move(done));
}

void Storage::Load(std::string_view name, Completion<std::optional<std::string>> done) {
  auto read = [path = PathOf(name)] { return ReadFileIfPresent(path); };
  jobs_.Compute<std::optional<std::string>>(Lane::Disk, std::move(read), std::move(done));
}

void Storage::Save(std::string_view name, std::string bytes, Completion<> done) {
  // The bytes move into the closure, so nothing the caller does afterwards changes what is
  // written.
  auto write = [path = PathOf(name), bytes = std::move(bytes)] {
    WriteFileAtomically(path, bytes);
  };
  jobs_.Run(Lane::Disk, std::move(write), std::move(done));
}

void Storage::Delete(std::string_view name, Completion<> done) {
  auto remove = [path = PathOf(name)] { RemoveFile(path); };
  jobs_.Run(Lane::Disk, std::move(remove), std::move(done));
}

void Storage::SetAside(std::string_view name, Completion<> done) {
  auto rename = [path = PathOf(name)] { SetFileAside(path); };
  jobs_.Run(Lane::Disk, std::move(rename), std::move(done));
}

std::string Storage::PathOf(std::string_view name) const {
  return PathInside(JoinPath(DataFolder(), "storage"), name);
}

}  // namespace engine
