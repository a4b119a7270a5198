/*
 * Answers one admin command at a time against a table that lives only in its JSON file. Each call
 * of Answer takes the lock, reads the whole file afresh and hands the table to a listing, a lookup
 * or an update. Just the update writes the file back, and exceptions end as a 400 or 500 reply
 * instead of leaving Answer.
 */
#include "host/admin_service.h"

#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "foundation/text/strings.h"

namespace zavudu::host {
namespace {

using engine::DataNode;

constexpr char kTable[] = "starting_characters";

// A file that does not exist yet reads as an empty list, so the first update creates it.
DataNode ReadTable(const std::string& file) {
  const auto bytes = engine::ReadFileIfPresent(file);
  return bytes ? DataNode::Parse(*bytes, file) : DataNode::List();
}

/// The row's fields that were asked for, its id as text.
DataNode Project(const DataNode& row, const std::vector<std::string>& fields) {
  DataNode answer = DataNode::Map();
  for (const std::string& name : fields) {
    // A field that the row lacks is left out of the answer, not set to null.
    if (const DataNode* value = row.Find(name)) answer.Set(name, *value);
  }
  return answer;
}

AdminReply Fail(int status, std::string text) { return {status, std::move(text)}; }

AdminReply List(const DataNode& table, const std::string& fields) {
  std::vector<std::string> names = Split(fields.empty() ? "id,admin_title,json" : fields, ',');
  DataNode objects = DataNode::List();
  for (const DataNode& row : table.AsList()) objects.Append(Project(row, names));
  DataNode reply = DataNode::Map();
  reply.Set("objects", std::move(objects));
  return {200, reply.ToJson()};
}

AdminReply Get(const DataNode& table, const std::string& id) {
  for (const DataNode& row : table.AsList()) {
    if (row.At("id").AsText() == id) return {200, row.ToJson()};
  }
  return Fail(404, "no such object");
}

/// Appends the rows without an id and replaces those with one.
void Update(DataNode& table, const DataNode& rows) {
  // New ids go on from the highest one present: with rows "3" and "7" the next new row becomes
  // "8", and in an empty table "1". An id that is not a number makes std::stoll throw, which
  // Answer turns into 400.
  int64_t next = 0;
  for (const DataNode& row : table.AsList()) {
    next = std::max<int64_t>(next, std::stoll(row.At("id").AsText()));
  }
  for (const DataNode& given : rows.AsList()) {
    DataNode row = DataNode::Map();
    const DataNode* id = given.Find("id");
    row.Set("id", id && !id->IsNull() ? id->AsText() : std::to_string(++next));
    row.Set("admin_title", given.At("admin_title").AsText());
    row.Set("json", given.At("json").AsText());
    bool replaced = false;
    for (DataNode& kept : table.Items()) {
      if (kept.At("id").AsText() != row.At("id").AsText()) continue;
      kept = row;
      replaced = true;
    }
    // A given id that matches no row is appended under that id.
    if (!replaced) table.Append(std::move(row));
  }
}

}  // namespace

AdminReply AdminService::Answer(const std::string& command, const Field& field) {
  // Held from the read to the write, so that two updates cannot start from the same table and lose
  // one another's rows.
  const std::lock_guard lock(mutex_);
  DataNode table;
  try {
    table = ReadTable(file_);
    // The result is dropped; a throw here counts as an unreadable table, 500, and not as a bad
    // request, 400.
    table.AsList();
  } catch (const std::exception& error) {
    return Fail(500, std::string("the table is unreadable: ") + error.what());
  }
  try {
    if (command == "object_list" || command == "get_object") {
      if (field("table_name") != kTable) return Fail(400, "no such table");
      if (command == "object_list") return List(table, field("fields"));
      return Get(table, field("id"));
    }
    if (command != "update_data") return Fail(400, "unknown command");
    const DataNode data = DataNode::Parse(field("data"), "data");
    // Changes only the copy in memory, so a throw part-way through leaves the file as it was.
    Update(table, data.At(kTable));
    engine::WriteFileAtomically(file_, table.ToJson());
    return {200, "ok"};
  } catch (const std::exception& error) {
    return Fail(400, error.what());
  }
}

}  // namespace zavudu::host
