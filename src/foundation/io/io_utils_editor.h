#pragma once

#include "foundation/io/io_utils.h"

/// Folder clean-up and search for tools.
namespace zavudu::IOUtilsEditor {

/// `DeleteAllFiles`, then `DeleteEmptyFolders`; nothing for a missing folder.
void DeleteAllFilesAndFolders(const std::string& folder, const IOUtils::FileFilter& filter = {});
void DeleteAllFiles(const std::string& folder, const IOUtils::FileFilter& filter = {});

/// Deletes every folder of the tree, the top one too, that holds no file at any depth. A failure is
/// a warning.
void DeleteEmptyFolders(const std::string& folder);

/// Every folder below `root` with that name in any case, each before its own subfolders.
std::vector<std::string> GetDirectories(const std::string& root, std::string_view name);

/// The full path, with the package folder replaced by "Assets".
std::string GetRelativePath(std::string_view path);

}  // namespace zavudu::IOUtilsEditor
