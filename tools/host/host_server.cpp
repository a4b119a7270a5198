/*
 * Runs an HTTP server on a thread of its own: GET requests read files under the root, and POST
 * requests to four fixed paths are recorded in the inbox and answered. A post passes from Answer
 * through the signature check, which statistics skip, to Keep and then to the reply for its path
 * or command. The handlers share one State, which the HostServer owns on the heap and which must
 * outlive the listening thread.
 */
#include "host/host_server.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/net/signed_form.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "foundation/text/strings.h"
#include "host/admin_service.h"
#include "http/whole_request.h"

namespace zavudu::host {
namespace {

using engine::DataNode;

/// The file of the root that a request path names, or empty when it would leave the root.
std::string FileUnder(const std::string& root, const std::string& path) {
  // Only one leading slash is dropped: with root "/srv", "/a/b.txt" gives "/srv/a/b.txt", while
  // "//a" still starts with a slash and is refused, as is a bare "/".
  const std::string relative = path.starts_with('/') ? path.substr(1) : path;
  if (relative.empty() || relative.find('\\') != std::string::npos ||
      relative.find('\0') != std::string::npos || relative.starts_with('/')) {
    return {};
  }
  for (const std::string& step : Split(relative, '/')) {
    // Compares whole steps, so a name such as "a..b" passes.
    if (step == "..") return {};
  }
  return root + "/" + relative;
}

/// The value of a field, whether the form came as multipart or as url-encoding.
std::string FieldOf(const httplib::Request& request, const std::string& name) {
  if (request.has_file(name)) return request.get_file_value(name).content;
  return request.get_param_value(name);
}

/// The form carries "sig" for its "cmd" and "ts" under the shared key.
bool IsSigned(const httplib::Request& request) {
  const std::string sig = FieldOf(request, "sig");
  return !sig.empty() &&
         sig == Signature(FieldOf(request, "cmd"), FieldOf(request, "ts"), SigningKey());
}

}  // namespace

struct HostServer::State {
  explicit State(HostOptions given) : options(std::move(given)) {}

  void ServeFile(const httplib::Request& request, httplib::Response& response) const {
    const std::string file = FileUnder(options.root, request.path);
    const auto bytes = file.empty() ? std::nullopt : engine::ReadFileIfPresent(file);
    if (!bytes) {
      // A refused path gets 403, a file that is not there 404.
      response.status = file.empty() ? 403 : 404;
      return response.set_content("not found", "text/plain");
    }
    response.set_content(*bytes, "application/octet-stream");
  }

  /// Writes the request as "NNNNNN.json" with its text fields, and each file beside it.
  void Keep(const httplib::Request& request) {
    // The server calls handlers on several threads; the lock keeps the numbers unique.
    const std::lock_guard lock(inboxMutex);
    const std::string number = fmt::format("{:06}", ++received);
    DataNode record = DataNode::Map();
    record.Set("path", request.path);
    DataNode fields = DataNode::Map();
    DataNode files = DataNode::List();
    for (const auto& [name, part] : request.files) {
      // A multipart part without a file name is a plain form field.
      if (part.filename.empty()) {
        fields.Set(name, part.content);
        continue;
      }
      // Numbered by the files stored so far: the second file of request 7 becomes "000007-1.bin".
      const std::string stored = number + "-" + std::to_string(files.Items().size()) + ".bin";
      engine::WriteFileAtomically(options.inbox + "/" + stored, part.content);
      DataNode file = DataNode::Map();
      file.Set("field", name);
      file.Set("fileName", part.filename);
      file.Set("size", static_cast<int64_t>(part.content.size()));
      file.Set("stored", stored);
      files.Append(std::move(file));
    }
    for (const auto& [name, value] : request.params) fields.Set(name, value);
    record.Set("fields", std::move(fields));
    record.Set("files", std::move(files));
    // Written last, so that once a record appears, the files it names are already in place.
    engine::WriteFileAtomically(options.inbox + "/" + number + ".json", record.ToJson(2));
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == kStatistics) {
      Keep(request);
      return response.set_content("ok", "text/plain");
    }
    if (!IsSigned(request)) {
      response.status = 403;
      return response.set_content("bad signature", "text/plain");
    }
    // Comes before the command is looked at, so a signed post with an unknown command is recorded
    // too, while one with a bad signature is not.
    Keep(request);
    if (request.path == kCrashReport) return response.set_content("ok", "text/plain");
    // Tested before the admin path, so "geo" gets the country there as well and does not reach the
    // admin service.
    if (FieldOf(request, "cmd") == "geo") return response.set_content(kCountry, "text/plain");
    if (request.path == kAdmin) return AnswerAdmin(request, response);
    response.status = 400;
    response.set_content("unknown command", "text/plain");
  }

  void AnswerAdmin(const httplib::Request& request, httplib::Response& response) {
    const AdminReply reply =
        admin.Answer(FieldOf(request, "cmd"),
                     [&request](const std::string& name) { return FieldOf(request, name); });
    response.status = reply.status;
    response.set_content(reply.body, reply.status == 200 ? "application/json" : "text/plain");
  }

  HostOptions options;
  // Built from options, which must therefore stay declared above it.
  AdminService admin{options.inbox + "/starting_characters.json"};
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex inboxMutex;
  int received = 0;
};

HostServer::HostServer(HostOptions options) : state_(std::make_unique<State>(std::move(options))) {
  State& state = *state_;
  engine::CreateFolders(state.options.inbox);
  // The reference stays good because State sits on the heap and the destructor joins the thread
  // before State goes.
  state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    state.ServeFile(request, response);
  });
  for (const char* path : {kCrashReport, kApi, kStatistics, kAdmin}) {
    // A handler that takes a content reader has to fetch the body itself, which ReadWhole does
    // before Answer looks at any field.
    state.server.Post(path, [&state](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& content) {
      state.Answer(http::ReadWhole(request, content), response);
    });
  }
  // One request per connection, so that an idle client does not hold a worker thread.
  state.server.set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known to the caller and lets a failure,
  // -1, throw from the constructor.
  state.port = state.options.port == 0 ? state.server.bind_to_any_port("127.0.0.1")
               : state.server.bind_to_port("127.0.0.1", state.options.port) ? state.options.port
                                                                            : -1;
  if (state.port < 0) throw std::runtime_error("The port cannot be had on 127.0.0.1");
  // The constructor waits below until the server runs, since stop() has no effect on one that is
  // not running yet and the destructor's join would then not return.
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

HostServer::~HostServer() {
  // Makes listen_after_bind return, so the join can finish; destroying a thread that is still
  // joinable would terminate the program.
  state_->server.stop();
  state_->thread.join();
}

int HostServer::Port() const { return state_->port; }

std::string HostServer::Url() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }

}  // namespace zavudu::host
