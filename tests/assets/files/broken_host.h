#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace zavudu::testing {

/// A loopback host that reads each request and answers with `reply` as raw bytes, then closes the
/// connection: an empty reply drops it, a short body cuts the file.
class BrokenHost {
 public:
  explicit BrokenHost(std::string reply);
  ~BrokenHost();
  BrokenHost(const BrokenHost&) = delete;
  BrokenHost& operator=(const BrokenHost&) = delete;

  /// "http://127.0.0.1:port/".
  std::string Url() const;
  int Connections() const { return connections_; }

 private:
  void Serve();

  std::string reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::thread thread_;
};

}  // namespace zavudu::testing
