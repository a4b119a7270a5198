/*
 * Implements the tree of values that loaders read and edit. Lists and maps share `items_`, a map's
 * members each carrying their own key, so lookups are linear and order is kept. The typed getters
 * go through `Expect`, which turns a wrong kind into an error with the node's place.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

DataNode DataNode::List(std::vector<DataNode> items) {
  DataNode node;
  node.kind_ = Kind::List;
  node.items_ = std::move(items);
  return node;
}

DataNode DataNode::Map() {
  DataNode node;
  node.kind_ = Kind::Map;
  return node;
}

bool DataNode::AsBool() const {
  Expect(IsBool(), "true or false");
  // Booleans are stored in `integer_` as 0 or 1.
  return integer_ != 0;
}

int64_t DataNode::AsInteger() const {
  Expect(kind_ == Kind::Integer, "a whole number");
  return integer_;
}

double DataNode::AsNumber() const {
  Expect(IsNumber(), "a number");
  // Whole numbers are accepted too; beyond 2^53 the conversion may round.
  return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

const std::string& DataNode::AsText() const {
  Expect(IsText(), "a text");
  return text_;
}

const std::vector<DataNode>& DataNode::AsList() const {
  Expect(IsList(), "a list");
  return items_;
}

const std::vector<DataNode>& DataNode::AsMap() const {
  Expect(IsMap(), "an object");
  return items_;
}

const DataNode* DataNode::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const DataNode& member : items_) {
    if (member.key_ == key) return &member;
  }
  return nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
  return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::At(std::string_view key) const {
  Expect(IsMap(), "an object");
  const DataNode* member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

// An existing member keeps its position in the map. The returned reference lasts only until the
// map's items next move, as on a later append.
DataNode& DataNode::Set(std::string_view key, DataNode value) {
  Expect(IsMap(), "an object");
  value.key_ = key;
  DataNode* member = Find(value.key_);
  return member ? *member = std::move(value) : Append(std::move(value));
}

std::optional<DataNode> DataNode::Take(std::string_view key) {
  DataNode* member = Find(key);
  if (!member) return std::nullopt;
  // Moved out before `erase` shifts the later members down; the result still has its key.
  std::optional<DataNode> taken = std::move(*member);
  items_.erase(items_.begin() + (member - items_.data()));
  return taken;
}

void DataNode::Replace(DataNode value) {
  // Must come first, because the assignment overwrites `key_` along with everything else.
  value.key_ = std::move(key_);
  *this = std::move(value);
}

std::string DataNode::Place() const {
  return file_ ? fmt::format("{}:{}", *file_, line_) : "(generated)";
}

void DataNode::SetPlace(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
}

void DataNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", Place(), problem));
}

// A member "speed" of the wrong kind gives "\"speed\" must be a number"; a list item, having no
// key, gives "expected a number".
void DataNode::Expect(bool holds, std::string_view expected) const {
  if (holds) return;
  Fail(key_.empty() ? fmt::format("expected {}", expected)
                    : fmt::format("\"{}\" must be {}", key_, expected));
}

}  // namespace engine
