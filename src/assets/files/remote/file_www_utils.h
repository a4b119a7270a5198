#pragma once

#include <optional>
#include <string>

#include "core/ownership.h"

namespace zavudu {

class FileHolder;
class HttpDownloadTask;

namespace FileWwwUtils {

/// Moves a finished download into the holder by its type, then hands the bytes to `saveAction`
/// (the cache hand-over) and to `SetBytes`. False, with nothing handed over, when the download is
/// not what the type asks for: no bundle, picture or clip could be made of it, or the type is not
/// supported (reported as "RUNTIME_ERROR").
bool SaveLoadedToFile(FileHolder& holder, HttpDownloadTask& download, const std::string& url,
                      const Delegate<void(const std::optional<std::string>&)>& saveAction);

}  // namespace FileWwwUtils
}  // namespace zavudu
