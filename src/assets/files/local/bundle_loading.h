#pragma once

#include <memory>
#include <string>

namespace engine {
class Bundle;
}

namespace zavudu {

class FileHolder;
class LoadFileTask;

/// Puts a loaded bundle into the holder, with its first audio clip for an `AudioBundle`.
void TakeBundle(FileHolder& holder, std::shared_ptr<engine::Bundle> bundle);

/// Loads the bundle file at once. A file that is missing or no bundle ends the task `Errored`,
/// reported as "HTTP_UNABLE_TO_DOWNLOAD_FILE" unless the request is silent; a bad cache file is
/// removed so that the next request downloads it afresh.
void LoadBundleNow(LoadFileTask& task, const std::string& path);

/// The path a local loader reads: the packaged path for a packaged file, else the cache file.
std::string LocalAddressOf(const FileHolder& holder);

}  // namespace zavudu
