// A hosting's raw answer (status line, headers and body) to a file download; the first byte picks
// what the file is loaded as.

#include <memory>
#include <string>

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "common/fuzz_setup.h"
#include "common/raw_server.h"
#include "core/context/context.h"

using namespace zavudu;

namespace {

constexpr FileType types[] = {FileType::Bytes,   FileType::Text,
                              FileType::Texture, FileType::UncompressedBundle,
                              FileType::Audio,   FileType::AudioBundle};

fuzz::RawServer* server = nullptr;
int requests = 0;

/// A download that nothing remembers: a fresh address, no cache, one attempt.
LoadFileArgs Download(FileType type, const std::shared_ptr<bool>& done) {
  LoadFileArgs args(server->Url("/f" + std::to_string(++requests)), type);
  args.forceRemote = true;
  args.forceRefresh = false;
  args.useMemory = false;
  args.useDefaultHosting = false;
  args.readCache = false;
  args.writeCache = false;
  args.restartCounter = 0;
  args.errorless = true;
  args.silentLoadOnRelease = true;
  args.callback =
      FileCallback::Unowned([done](const std::shared_ptr<FileHolder>&) { *done = true; });
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  fuzz::GoOnline();
  server = new fuzz::RawServer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || !fuzz::RawServer::StaysOnLoopback(fuzz::Bytes(data, size))) return 0;
  server->Answer(fuzz::Bytes(data + 1, size - 1));
  return fuzz::Refusing([&] {
    const auto done = std::make_shared<bool>(false);
    Ref<FilesManager> files = fuzz::Permanent().GetSharedObject<FilesManager>();
    const std::shared_ptr<FileHolder> holder =
        files->AddLoadTask(Download(types[data[0] % std::size(types)], done));
    // Far past the transfer's watchdog, which ends every answer that stalls.
    if (!fuzz::StepUntil([&] { return *done; }, 60 * 60)) __builtin_trap();
    files->Unload(holder);
  });
}
