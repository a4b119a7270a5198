// A server's raw answer (status line, headers and body) to a command post.

#include "assets/files/http/http_command_task.h"
#include "common/fuzz_setup.h"
#include "common/raw_server.h"

using namespace zavudu;

namespace {

fuzz::RawServer* server = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  fuzz::GoOnline();
  server = new fuzz::RawServer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::RawServer::StaysOnLoopback(fuzz::Bytes(data, size))) return 0;
  server->Answer(fuzz::Bytes(data, size));
  return fuzz::Refusing([&] {
    HttpCommandTask task(server->Url("/cmd"), "cmd=geo", 0);
    task.commandName = "geo";
    task.retryCount = 0;
    task.Start();
    // Far past the connection's watchdog, which ends every answer that stalls.
    if (!fuzz::StepUntil([&] { return task.IsCompleted(); }, 60 * 60)) __builtin_trap();
    task.GetResponseHeaders();
  });
}
