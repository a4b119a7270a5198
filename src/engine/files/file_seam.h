#pragma once

#include <functional>
#include <string>

namespace engine {

/// The steps of which the functions of files.h are made.
enum class FileOperation { Read, CreateFolder, Open, Write, Sync, Close, Rename, Remove };

/// While it lives, is asked before every file operation, on any thread but by one at a time. The
/// hook answers 0 to let the operation run, or the errno value with which it fails instead.
/// Hooks do not nest.
class FileOperationHook {
 public:
  using Function = std::function<int(FileOperation, const std::string& path)>;

  explicit FileOperationHook(Function hook);
  ~FileOperationHook();
  FileOperationHook(const FileOperationHook&) = delete;
  FileOperationHook& operator=(const FileOperationHook&) = delete;
};

/// Runs `call`, a system call that answers false and sets errno when it fails, unless the hook
/// refuses it. Throws FileError in both cases.
void RunFileOperation(FileOperation operation, const std::string& path,
                      const std::function<bool()>& call);

}  // namespace engine
