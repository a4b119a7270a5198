#pragma once

#include <memory>
#include <string>

namespace zavudu::host {

struct HostOptions {
  /// 0 picks a free port.
  int port = 0;
  /// The hosting folder that the cooker writes.
  std::string root;
  /// Where each received post is kept as a numbered file.
  std::string inbox;
};

/// The maker's servers on 127.0.0.1: the hosting folder's files, the crash-report page, the game
/// server's API, the statistics collector and the admin service. It runs on threads of its own from
/// construction until destruction.
class HostServer {
 public:
  /// The paths that it answers besides the files of the root.
  static constexpr char kCrashReport[] = "/crash_report.php";
  static constexpr char kApi[] = "/public/api.php";
  static constexpr char kStatistics[] = "/statistics";
  /// The admin service of the starting-characters tool; its table lies in the inbox.
  static constexpr char kAdmin[] = "/admin/api.php";
  /// The country that "geo" answers.
  static constexpr char kCountry[] = "NL";

  /// Throws std::runtime_error when the port cannot be had.
  explicit HostServer(HostOptions options);
  ~HostServer();
  HostServer(const HostServer&) = delete;
  HostServer& operator=(const HostServer&) = delete;

  int Port() const;
  /// "http://127.0.0.1:PORT/": what `--server` takes.
  std::string Url() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zavudu::host
