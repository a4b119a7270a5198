/*
 * Routes each query either to a file read on a worker or to a SocketTransfer, and carries the open
 * transfers forward once a frame. Send returns the request at once, and the caller owns it.
 * Failures found while sending are posted as jobs, so they arrive by the same way as later ones.
 * Poll calls Advance, which runs libcurl, hands out results and drops ended transfers.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>

#include <csignal>

#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "engine/loop/time.h"
#include "engine/net/socket_transfer.h"
#include "engine/net/web_address.h"
#include "engine/platform/device.h"
#include "engine/platform/jobs.h"

namespace engine {
namespace {

/// Throws std::invalid_argument unless the address names a file under the package folder.
std::string PackagedPath(std::string_view url) {
  constexpr std::string_view scheme = "file://";
  std::string_view path = url.starts_with(scheme) ? url.substr(scheme.size()) : url;
  while (path.starts_with("//")) path.remove_prefix(1);
  std::string folder = PackageFolder();
  // With the slash, a folder "/pkg" does not match "/pkgs/file".
  if (!folder.ends_with('/')) folder += '/';
  // An empty package folder has become "/" by now, which every absolute path would match, so it is
  // tested on its own.
  if (PackageFolder().empty() || !path.starts_with(folder)) {
    throw std::invalid_argument("Not an http, https or packaged address: " + std::string(url));
  }
  path.remove_prefix(folder.size());
  return PathInside(folder, path.substr(0, path.find('?')));
}

CURLM* NewMultiHandle() {
  // A static, so libcurl's global set-up runs once however many clients are made.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up must not end the process.
  CURLM* multi = curl_multi_init();
  if (!multi) throw std::runtime_error("The web client cannot start");
  return multi;
}

}  // namespace

WebClient::WebClient() : multi_(NewMultiHandle()) {
  Engine::Current().Phase(FramePhase::Completions).Add(this, &WebClient::Poll);
}

WebClient::~WebClient() {
  // Each transfer takes its handle out of the multi handle as it is destroyed, so all must go
  // before the clean-up.
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

std::unique_ptr<WebRequest> WebClient::Send(WebQuery query) {
  auto request = std::make_unique<WebRequest>();
  const auto failSoon = [target = request.get()](std::string error) {
    Get<Jobs>().Post({target, [target, error] { target->Finish(error); }});
  };
  try {
    if (!IsWebAddress(query.url)) {
      ReadPackaged(*request, PackagedPath(query.url));
    } else if (Get<Device>().IsOnline()) {
      // The constructor may throw std::invalid_argument, which ends in the same catch as a refused
      // packaged path; the counter then stays as it was.
      transfers_.push_back(std::make_unique<SocketTransfer>(multi_, *request, std::move(query)));
      ++socketTransfersStarted_;
    } else {
      failSoon("The device is offline");
    }
  } catch (const std::invalid_argument& error) {
    failSoon(error.what());
  }
  return request;
}

void WebClient::ReadPackaged(WebRequest& request, std::string path) {
  using Content = std::optional<std::string>;
  const auto finish = [&request](Outcome<Content>& outcome) {
    if (request.IsDone() || !outcome.Ok()) return request.Finish(outcome.Error());
    Content& content = outcome.Value();
    // The status must be set before Finish, which turns the 404 of a missing file into the error
    // "HTTP 404".
    request.status_ = content ? 200 : 404;
    request.body_ = std::move(content).value_or("");
    request.Finish();
  };
  Get<Jobs>().Compute<Content>(Lane::Worker, [path] { return ReadFileIfPresent(path); },
                               {&request, finish});
}

void WebClient::Poll() {
  if (transfers_.empty()) return;
  const SystemClock realTime;
  const bool holdBack = paced_ && Engine::Current().GetClock().IsStepped();
  // With a stepped clock and a frame of 0.02 s, the loop below may wait for up to 20 ms. Otherwise
  // the deadline is now, and Advance runs just once.
  const double deadline = realTime.MonotonicSeconds() + (holdBack ? time::UnscaledDelta() : 0);
  for (Advance(); !transfers_.empty(); Advance()) {
    const double left = deadline - realTime.MonotonicSeconds();
    if (left <= 0) return;
    // Rounded up, because 0.4 ms cut to 0 would make the poll return at once and the loop spin
    // until the deadline.
    curl_multi_poll(multi_, nullptr, 0, CeilToInt(left * 1000), nullptr);
  }
}

void WebClient::Advance() {
  const auto dropEnded = [this] {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsOpen(); });
  };
  // Requests aborted or destroyed since the last frame go first, so libcurl does no more work for
  // them.
  dropEnded();
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (const auto& transfer : transfers_) {
      // Finish only closes the request. The transfer stays in the list until the sweep below, so
      // the loop over it remains valid.
      if (transfer->Owns(message->easy_handle)) transfer->Finish(message->data.result);
    }
  }
  dropEnded();
  for (const auto& transfer : transfers_) transfer->UpdateCounters();
}

}  // namespace engine
