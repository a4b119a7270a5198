/*
 * Keeps values under two names, storage and then key, in one tree that JSON wraps in a "data"
 * field. `Parse` and `ToJson` mirror each other in that wrapping.
 */
#include "core/storage/key_value_data_holder.h"

namespace zavudu {

using engine::DataNode;

KeyValueDataHolder KeyValueDataHolder::Parse(std::string_view json) {
  KeyValueDataHolder holder;
  holder.data_ = DataNode::Parse(json, "KeyValues").At("data");
  for (const DataNode& storage : holder.data_.AsMap()) {
    // Checked once here, so that `Find` and `SetValue` can take every storage for a map.
    if (!storage.IsMap()) storage.Fail("expected an object");
  }
  return holder;
}

std::string KeyValueDataHolder::ToJson() const {
  DataNode record = DataNode::Map();
  record.Set("data", data_);
  return record.ToJson();
}

const DataNode* KeyValueDataHolder::Find(std::string_view storage, std::string_view key) const {
  const DataNode* values = data_.Find(storage);
  return values ? values->Find(key) : nullptr;
}

void KeyValueDataHolder::SetValue(std::string_view storage, std::string_view key, DataNode value) {
  DataNode* values = data_.Find(storage);
  if (!values) values = &data_.Set(storage, DataNode::Map());
  values->Set(key, std::move(value));
}

void KeyValueDataHolder::Merge(const KeyValueDataHolder& newer) {
  for (const DataNode& storage : newer.data_.Items()) {
    // Merges key by key, not storage by storage: {x: 1, y: 2} with a newer {x: 5} gives {x: 5, y:
    // 2}. A newer storage without values adds nothing.
    for (const DataNode& value : storage.Items()) SetValue(storage.Key(), value.Key(), value);
  }
}

}  // namespace zavudu
