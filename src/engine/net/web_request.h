#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/tracked.h"
#include "engine/net/web_form.h"

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to ask for. Without a body it is a GET; raw bytes, also none, or a form make it a POST.
struct WebQuery {
  std::string url;
  std::variant<std::monostate, std::string, WebForm> body = {};
  /// A raw body goes as "application/octet-stream" unless a "Content-Type" is given here.
  WebHeaders headers = {};
};

/// One request sent by the WebClient, to be polled. Its facts change only between frames'
/// updates. Destroying it aborts it.
class WebRequest : public Tracked {
 public:
  bool IsDone() const { return done_; }

  /// Empty unless the request failed: no connection, a refused certificate or address, an abort,
  /// or a status of 400 and above.
  const std::string& Error() const { return error_; }

  /// 0 until a response has begun.
  int32_t Status() const { return status_; }

  /// What has arrived so far; also the text of an error page.
  const std::string& Body() const { return body_; }

  /// Those of the last response, after redirects.
  const WebHeaders& Headers() const { return headers_; }
  /// The name's case does not matter.
  std::optional<std::string> Header(std::string_view name) const;

  uint64_t BytesDownloaded() const { return body_.size(); }
  uint64_t BytesUploaded() const { return uploaded_; }

  // From 0 to 1; 0 while the total is unknown, and 1 once the request is done.
  float DownloadProgress() const { return Progress(body_.size(), downloadTotal_); }
  float UploadProgress() const { return Progress(uploaded_, uploadTotal_); }

  /// Ends an open request with the error "Request aborted".
  void Abort() { Finish("Request aborted"); }

 private:
  friend class SocketTransfer;
  friend class WebClient;

  float Progress(uint64_t count, uint64_t total) const;

  /// Only the first call counts. Without an `error`, the status decides.
  void Finish(std::string error = {});

  bool done_ = false;
  int32_t status_ = 0;
  std::string error_;
  std::string body_;
  WebHeaders headers_;
  uint64_t downloadTotal_ = 0;
  uint64_t uploaded_ = 0;
  uint64_t uploadTotal_ = 0;
};

}  // namespace engine
