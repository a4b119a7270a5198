#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_error.h"

namespace engine {

/// One value of a JSON document, which remembers where it was written. Maps keep their order.
/// Asking for the wrong kind throws a `DataError` with that place.
class DataNode {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

  DataNode() = default;
  DataNode(bool value) : kind_(Kind::Bool), integer_(value) {}
  DataNode(int value) : DataNode(int64_t{value}) {}
  DataNode(int64_t value) : kind_(Kind::Integer), integer_(value) {}
  DataNode(double value) : kind_(Kind::Real), real_(value) {}
  DataNode(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  DataNode(const char* value) : DataNode(std::string(value)) {}
  static DataNode List(std::vector<DataNode> items = {});
  static DataNode Map();

  /// Reads JSON, allowing comments and refusing repeated keys. `file` names it in errors.
  static DataNode Parse(std::string_view json, std::string_view file);
  /// On one line, or indented by `indent` spaces a level.
  std::string ToJson(int indent = -1) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsText() const;
  const std::vector<DataNode>& AsList() const;
  /// The members, each with its `Key`.
  const std::vector<DataNode>& AsMap() const;

  /// A list's items or a map's members; empty for anything else.
  std::vector<DataNode>& Items() { return items_; }
  const std::vector<DataNode>& Items() const { return items_; }
  /// This value's name in its map.
  const std::string& Key() const { return key_; }

  /// Null when this is not a map or has no such member.
  const DataNode* Find(std::string_view key) const;
  DataNode* Find(std::string_view key);
  /// Throws when there is no such member.
  const DataNode& At(std::string_view key) const;

  /// Replaces or appends a member of a map.
  DataNode& Set(std::string_view key, DataNode value);
  /// Removes a member of a map and returns it, if there is one.
  std::optional<DataNode> Take(std::string_view key);
  DataNode& Append(DataNode item) { return items_.emplace_back(std::move(item)); }
  /// Takes another value and its place, keeping this one's key.
  void Replace(DataNode value);

  /// "file:line".
  std::string Place() const;
  void SetPlace(std::shared_ptr<const std::string> file, int line);
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Expect(bool holds, std::string_view expected) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::string key_;
  std::vector<DataNode> items_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace engine
