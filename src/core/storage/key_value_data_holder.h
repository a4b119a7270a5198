#pragma once

#include <string>
#include <string_view>

#include "engine/data/data_node.h"

namespace zavudu {

/// The record behind `LocalData`: for each storage, named after a value type, its values by key.
class KeyValueDataHolder {
 public:
  /// Throws `engine::DataError` unless the text is a record that `ToJson` could have written.
  static KeyValueDataHolder Parse(std::string_view json);
  /// `{"data": {"Boolean": {"GDPRAccepted": true}}}`.
  std::string ToJson() const;

  /// Null on a miss; valid until the next change.
  const engine::DataNode* Find(std::string_view storage, std::string_view key) const;
  void SetValue(std::string_view storage, std::string_view key, engine::DataNode value);
  /// The other holder's values win.
  void Merge(const KeyValueDataHolder& newer);

  bool IsEmpty() const { return data_.Items().empty(); }

 private:
  engine::DataNode data_ = engine::DataNode::Map();
};

}  // namespace zavudu
