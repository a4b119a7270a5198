/*
 * Ties one libcurl easy handle to one WebRequest. The constructor sets the handle up and adds it
 * to the multi handle; from then on libcurl calls ReceiveBody and ReceiveHeader while the owner
 * drives the multi handle, and both write straight into the request. Finish records the outcome.
 * Once the request is done or gone, the callbacks refuse data and the other updates do nothing.
 */
#include "engine/net/socket_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/utf8.h"
#include "engine/files/archive/gzip.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;
/// Large, because the socket is only drained once a frame.
constexpr long kBufferSize = 512 * 1024;

void RequireOneLine(const std::string& text) {
  // The length is given because the set itself holds a NUL, at which a plain literal would end. A
  // NUL in the text would cut it short when it is passed on as a C string.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos) {
    throw std::invalid_argument("An address or header holds a line break");
  }
}

bool IsLoopback(const std::string& url) {
  return url.find("://127.0.0.1:") != url.npos || url.find("://localhost:") != url.npos;
}

uint64_t Counter(CURL* easy, CURLINFO which) {
  curl_off_t count = 0;
  curl_easy_getinfo(easy, which, &count);
  // libcurl reports -1 for a length it does not know; that becomes 0, which WebRequest::Progress
  // takes as unknown.
  return std::max<curl_off_t>(count, 0);
}

}  // namespace

SocketTransfer::SocketTransfer(void* multi, WebRequest& request, WebQuery query)
    : multi_(multi),
      request_(&request),
      query_(std::move(query)),
      headers_(nullptr, curl_slist_free_all),
      form_(nullptr, curl_mime_free),
      easy_(curl_easy_init(), curl_easy_cleanup) {
  if (!easy_) throw std::bad_alloc();
  SetUpConnection();
  SetUpHeaders();
  SetUpBody();
  // Comes last, so a set-up step that throws leaves nothing behind in the multi handle.
  curl_multi_add_handle(multi_, easy_.get());
}

// Runs before the members are destroyed, so the handle leaves the multi handle while it still
// exists. The easy handle is declared last and so is freed first, before the form and header list
// it points to.
SocketTransfer::~SocketTransfer() { curl_multi_remove_handle(multi_, easy_.get()); }

void SocketTransfer::SetUpConnection() {
  // libcurl may write up to CURL_ERROR_SIZE bytes into the buffer.
  static_assert(sizeof errorText_ >= CURL_ERROR_SIZE);
  RequireOneLine(query_.url);
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_URL, query_.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals, for instance for time-outs, which is unsuitable in a process
  // with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  // A proxy named by the environment could not reach a server on this machine.
  if (IsLoopback(query_.url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
}

void SocketTransfer::SetUpHeaders() {
  const auto add = [this](const std::string& line) {
    RequireOneLine(line);
    // Appending returns the head of the list, so ownership is given up for the call and taken back
    // with the result.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  };
  // True for an empty string too, since that is still a POST with a raw body.
  bool needsType = std::holds_alternative<std::string>(query_.body);
  for (const auto& [name, value] : query_.headers) {
    add(name + ": " + value);
    if (ToLower(name) == "content-type") needsType = false;
  }
  if (needsType) add("Content-Type: application/octet-stream");
  add("Expect:");  // Send the body at once, without waiting for "100 Continue".
  // libcurl keeps the pointer and does not copy the list, so the member must live as long as the
  // handle.
  curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
}

void SocketTransfer::SetUpBody() {
  CURL* easy = easy_.get();
  if (const auto* bytes = std::get_if<std::string>(&query_.body)) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes->size()));
    // The bytes are not copied either: they stay in query_ until the transfer is destroyed. The
    // size set above lets them contain NULs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes->data());
  } else if (const auto* form = std::get_if<WebForm>(&query_.body)) {
    form_.reset(curl_mime_init(easy));
    for (const WebForm::Part& field : form->Parts()) {
      curl_mimepart* part = curl_mime_addpart(form_.get());
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.value.data(), field.value.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, form_.get());
  }
}

// Returning less than `size` makes libcurl end the transfer with a write error.
size_t SocketTransfer::ReceiveBody(char* data, size_t, size_t size, void* self) {
  auto& transfer = *static_cast<SocketTransfer*>(self);
  if (!transfer.IsOpen()) return 0;
  WebRequest& request = *transfer.request_;
  if (request.body_.size() + size > kMaxUnpackedSize) {
    // Finishing the request here keeps this text: the later Finish with libcurl's write error
    // finds the request closed and returns.
    request.Finish("The response is too large");
    return 0;
  }
  request.body_.append(data, size);
  return size;
}

size_t SocketTransfer::ReceiveHeader(char* data, size_t, size_t size, void* self) {
  auto& transfer = *static_cast<SocketTransfer*>(self);
  if (!transfer.IsOpen()) return 0;
  std::string_view line(data, size);
  // For the blank line that ends the headers nothing is found, and npos + 1 wraps to 0, which
  // leaves an empty line.
  line = line.substr(0, line.find_last_not_of(" \t\r\n") + 1);
  WebHeaders& headers = transfer.request_->headers_;
  // A status line opens a new response, so the headers of a redirect before it are dropped.
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    // For "ETag: abc" the colon is at 4 and the value starts at 6. For "ETag:" nothing follows,
    // and the minimum turns npos into 5, the line's size, giving an empty value instead of an
    // out-of-range substr.
    const size_t value = std::min(line.find_first_not_of(" \t", colon + 1), line.size());
    headers.emplace_back(line.substr(0, colon), line.substr(value));
  }
  return size;
}

void SocketTransfer::UpdateCounters() {
  if (!IsOpen()) return;
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  request_->status_ = static_cast<int32_t>(status);
  request_->downloadTotal_ = Counter(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  request_->uploaded_ = Counter(easy_.get(), CURLINFO_SIZE_UPLOAD_T);
  request_->uploadTotal_ = Counter(easy_.get(), CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

void SocketTransfer::Finish(int result) {
  if (!IsOpen()) return;
  // Must come before the request is finished, because WebRequest::Finish reads the status to
  // decide whether a completed transfer is an error.
  UpdateCounters();
  if (result == CURLE_OK) return request_->Finish();
  // The buffer holds the more exact message when libcurl wrote one; otherwise the general text for
  // the code is used.
  request_->Finish(errorText_[0] ? errorText_.data()
                                 : curl_easy_strerror(static_cast<CURLcode>(result)));
}

}  // namespace engine
