#pragma once

#include <array>
#include <memory>

#include "engine/base/ref.h"
#include "engine/net/web_request.h"

struct curl_mime;
struct curl_slist;

namespace engine {

/// The libcurl side of one http or https request: runs in the client's multi handle for as long as
/// it lives, and writes what happens into the request.
class SocketTransfer {
 public:
  /// Throws std::invalid_argument for an address or header that could not be sent as it stands.
  SocketTransfer(void* multi, WebRequest& request, WebQuery query);
  ~SocketTransfer();
  SocketTransfer(const SocketTransfer&) = delete;
  SocketTransfer& operator=(const SocketTransfer&) = delete;

  /// False once the request has ended or been destroyed.
  bool IsOpen() const { return request_ && !request_->IsDone(); }
  bool Owns(const void* handle) const { return handle == easy_.get(); }

  void UpdateCounters();
  /// `result` is libcurl's code for the ended transfer.
  void Finish(int result);

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  void SetUpConnection();
  void SetUpHeaders();
  void SetUpBody();
  static size_t ReceiveBody(char* data, size_t, size_t size, void* self);
  static size_t ReceiveHeader(char* data, size_t, size_t size, void* self);

  void* multi_;
  Ref<WebRequest> request_;
  WebQuery query_;
  std::array<char, 256> errorText_{};
  Owned<curl_slist> headers_;
  Owned<curl_mime> form_;
  Owned<void> easy_;
};

}  // namespace engine
