/*
 * Unpacks a zip archive into memory and serves its files as an asset source, either at once or
 * through a request that a worker thread fulfils. Archive and file errors are turned into
 * `DataError` with the bundle's name in front.
 */
#include "engine/assets/bundle.h"

#include "engine/files/files.h"
#include "engine/platform/jobs.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::FromFile(const std::string& path) {
  try {
    // Qualified, because the member `ReadFile` would otherwise be found first. Bad archives are
    // already reported as `DataError` by `FromMemory`, so only file errors are caught here.
    return FromMemory(engine::ReadFile(path), path);
  } catch (const FileError& error) {
    throw DataError(path + ": " + error.code().message());
  }
}

std::shared_ptr<Bundle> Bundle::FromMemory(std::string_view bytes, std::string name) {
  try {
    return std::make_shared<Bundle>(name, ReadZip(bytes));
  } catch (const ZipError& error) {
    throw DataError(name + ": " + error.what());
  }
}

Bundle::Bundle(std::string name, std::vector<ZipEntry> entries) : name_(std::move(name)) {
  for (ZipEntry& entry : entries) {
    // The name is copied here before the next line moves it away. The map sorts by path, so this
    // list alone keeps the stored order.
    names_.push_back(entry.name);
    files_.emplace(std::move(entry.name), std::move(entry.bytes));
  }
}

std::string Bundle::ReadFile(std::string_view path) const {
  const auto file = files_.find(path);
  if (file == files_.end()) throw DataError(name_ + ": there is no file " + std::string(path));
  return file->second;
}

template <class Load>
std::unique_ptr<BundleRequest> BundleRequest::Start(Load load) {
  auto request = std::make_unique<BundleRequest>();
  // The request lives on the heap, so the pointer given for `Finish` stays the same when the
  // `unique_ptr` is returned.
  Get<Jobs>().Compute<std::shared_ptr<Bundle>>(Lane::Worker, std::move(load),
                                               {request.get(), &BundleRequest::Finish});
  return request;
}

std::unique_ptr<BundleRequest> BundleRequest::FromFile(std::string path) {
  return Start([path = std::move(path)] { return Bundle::FromFile(path); });
}

std::unique_ptr<BundleRequest> BundleRequest::FromMemory(std::string bytes, std::string name) {
  // The job owns the bytes, as `Bundle::FromMemory` takes only a view and runs after this call may
  // have returned.
  return Start([bytes = std::move(bytes), name] { return Bundle::FromMemory(bytes, name); });
}

void BundleRequest::Finish(Outcome<std::shared_ptr<Bundle>>& outcome) {
  error_ = outcome.Error();
  if (outcome.Ok()) bundle_ = std::move(outcome.Value());
}

}  // namespace engine
