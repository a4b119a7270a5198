#pragma once

#include <memory>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/net/web_request.h"

namespace engine {

class SocketTransfer;

/// Sends requests and moves them on in each frame's `Completions` phase.
///
/// An address under the package folder, as a path or after "file://", is read from disk, ignoring
/// any "?" query; a missing file is a 404. Otherwise only http and https are spoken, also after a
/// redirect, certificates are checked, and nothing is sent while the Device is offline.
class WebClient : public Module {
 public:
  WebClient();
  ~WebClient() override;

  /// Never fails and is never done at once: errors show in the request on a later frame.
  std::unique_ptr<WebRequest> Send(WebQuery query);

  /// While a socket transfer is open a stepped clock is held back to real time, or watchdogs would
  /// cut healthy transfers. A test of a stalling host turns that off.
  void SetPacing(bool paced) { paced_ = paced; }

  /// How many transfers over a socket have been started since the engine began.
  int SocketTransfersStarted() const { return socketTransfersStarted_; }

 private:
  void ReadPackaged(WebRequest& request, std::string path);
  void Poll();
  void Advance();

  void* multi_;
  std::vector<std::unique_ptr<SocketTransfer>> transfers_;
  bool paced_ = true;
  int socketTransfersStarted_ = 0;
};

}  // namespace engine
