#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

namespace engine::testing {

/// A real HTTP server on a free loopback port. A path without a route answers 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// Without the query.
    std::string path;
    WebHeaders headers;
    /// Empty for a multipart post, whose parts are in `form`, ordered by name.
    std::string body;
    WebForm form;

    /// Empty when absent.
    std::string Header(std::string_view name) const;
  };

  struct Reply {
    std::string body = {};
    int status = 200;
    WebHeaders headers = {};
    /// Announces twice the body, sends the body, then hangs until the server is destroyed.
    bool stall = false;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:port" followed by `path`.
  std::string Url(const std::string& path = "/") const;

  /// Replaces the path's route, for GET and POST alike. A handler runs on a server thread.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
  void Serve(const std::string& path, Reply reply);

  /// Everything received so far, in order.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::testing
