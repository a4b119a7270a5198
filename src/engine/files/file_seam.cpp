/*
 * Runs file operations through one function that can be made to fail on demand. RunFileOperation
 * first asks the hook, if one is set, and makes the system call only on the answer 0; a refusal
 * and a real failure end in the same FileError. The hook is a single process-wide function guarded
 * by a mutex.
 */
#include "engine/files/file_seam.h"

#include <cerrno>
#include <mutex>

#include "engine/files/files.h"

namespace engine {
namespace {

std::mutex hookMutex;
FileOperationHook::Function currentHook;

int AskHook(FileOperation operation, const std::string& path) {
  // Held while the hook runs, so destroying the hook waits for a call in progress. A hook that
  // itself ran a file operation would deadlock.
  const std::lock_guard lock(hookMutex);
  return currentHook ? currentHook(operation, path) : 0;
}

const char* Verb(FileOperation operation) {
  switch (operation) {
    case FileOperation::Read: return "read";
    case FileOperation::CreateFolder: return "create the folder";
    case FileOperation::Open: return "open";
    case FileOperation::Rename: return "rename";
    case FileOperation::Remove: return "delete";
    default: return "write";
  }
}

}  // namespace

FileOperationHook::FileOperationHook(Function hook) {
  const std::lock_guard lock(hookMutex);
  currentHook = std::move(hook);
}

FileOperationHook::~FileOperationHook() {
  const std::lock_guard lock(hookMutex);
  currentHook = nullptr;
}

void RunFileOperation(FileOperation operation, const std::string& path,
                      const std::function<bool()>& call) {
  int error = AskHook(operation, path);
  if (error == 0) {
    if (call()) return;
    error = errno;
  }
  throw FileError(error, std::generic_category(),
                  std::string("Cannot ") + Verb(operation) + " " + path);
}

}  // namespace engine
