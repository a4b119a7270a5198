#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zavudu::fuzz {

/// An HTTP server on a free loopback port that answers every request, once it has read its head
/// and its announced body, with the same raw bytes (status line, headers and body as they come),
/// then closes the connection.
class RawServer {
 public:
  RawServer();
  ~RawServer();

  /// "http://127.0.0.1:port" followed by `path`.
  std::string Url(std::string_view path) const;
  /// The bytes of every later answer.
  void Answer(std::string_view bytes);

  /// False when the answer may send the client elsewhere: a "Location" that is not a path on this
  /// server. The fuzzers skip such answers, so that nothing leaves the loopback.
  static bool StaysOnLoopback(std::string_view bytes);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zavudu::fuzz
