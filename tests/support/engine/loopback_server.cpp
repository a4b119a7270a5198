#include "support/engine/loopback_server.h"

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "http/whole_request.h"

namespace engine::testing {
namespace {

LoopbackServer::Request Describe(const httplib::Request& received) {
  LoopbackServer::Request request{received.method,
                                  received.path,
                                  {received.headers.begin(), received.headers.end()},
                                  received.body,
                                  {}};
  for (const auto& [name, part] : received.files) {
    request.form.AddBinaryData(name, part.content, part.filename, part.content_type);
  }
  return request;
}

}  // namespace

std::string LoopbackServer::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return {};
}

struct LoopbackServer::State {
  Reply Route(const Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before the lookup, so requests answered with 404 show up in `Requests` too.
    requests.push_back(request);
    const auto route = routes.find(request.path);
    if (route == routes.end()) return {"not found", 404};
    // The handler is copied and the lock released before the call, so a handler may itself call
    // `Handle` or `Requests` without deadlock, and a slow one does not block other requests.
    const auto handler = route->second;
    lock.unlock();
    return handler(request);
  }

  void Answer(const httplib::Request& received, httplib::Response& response) {
    const Reply reply = Route(Describe(received));
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.stall) return response.set_content(reply.body, "application/octet-stream");
    // A body of 10 bytes is announced as 20, which keeps the client waiting for the rest. An empty
    // body is announced as 1, because a length of 0 would already be complete.
    response.set_content_provider(std::max<size_t>(reply.body.size() * 2, 1),
                                  "application/octet-stream",
                                  [reply, stop = stopped](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(reply.body.data(), reply.body.size());
                                    // Blocks this server thread until the destructor fulfils
                                    // `stopping`; returning false then abandons the response.
                                    stop.wait();
                                    return false;
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::promise<void> stopping;
  std::shared_future<void> stopped = stopping.get_future();
  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> routes;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Answer(request, response);
  };
  state.server.Get(".*", answer)
      .Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& content) {
        // Posts arrive through a content reader, so the body is gathered first and then answered
        // as a GET is.
        answer(zavudu::http::ReadWhole(request, content), response);
      });
  state.server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
  // Binding here, before the thread starts, makes the port known to `Url` as soon as the
  // constructor returns.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("No loopback port is free");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stalled replies must be released first: their threads wait for this signal, and the join below
  // would otherwise wait for them forever.
  state_->stopping.set_value();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(state_->mutex);
  state_->routes[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  // The reply is held by value and given again for every request to the path.
  Handle(path, [reply](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace engine::testing
