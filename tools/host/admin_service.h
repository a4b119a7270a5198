#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace zavudu::host {

/// The admin service's answer: an HTTP status and a JSON or plain text.
struct AdminReply {
  int status = 200;
  std::string body;
};

/// The admin web service of the starting-characters tool: one table, "starting_characters", of
/// rows {id, admin_title, json}, kept in one JSON file so that it outlives the host. Safe on
/// several threads.
class AdminService {
 public:
  using Field = std::function<std::string(const std::string& name)>;

  /// `file` need not exist yet.
  explicit AdminService(std::string file) : file_(std::move(file)) {}

  /// "object_list" (table_name, fields), "get_object" (table_name, id) and "update_data" (data).
  /// Bad requests get 400, an unknown id 404, and a table file that does not read 500.
  AdminReply Answer(const std::string& command, const Field& field);

 private:
  std::mutex mutex_;
  std::string file_;
};

}  // namespace zavudu::host
