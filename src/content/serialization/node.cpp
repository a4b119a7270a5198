#include "content/serialization/node.h"

#include <cmath>
#include <memory>

#include "content/serialization/deserialization_utils.h"
#include "content/serialization/serialization_utils.h"
#include "engine/math/scalar.h"
#include "foundation/text/format.h"

namespace zavudu::Container {
namespace {

constexpr double kRealTolerance = 1e-8;

Node ReadScalar(const StateBuffer& state) {
  switch (state.valueType) {
    case EBufferValueType::Integer: return state.integer;
    case EBufferValueType::Real: return state.real;
    case EBufferValueType::String: return std::string(state.str);
    case EBufferValueType::Boolean: return state.boolean;
    case EBufferValueType::Null: return {};
    default: throw SerializationError(Format("Unhandled _buffer.ValueType: {0}", state.valueType));
  }
}

}  // namespace

Node::Node(std::shared_ptr<Dictionary> value) {
  if (value) value_ = std::move(value);
}

Node::Node(std::shared_ptr<List> value) {
  if (value) value_ = std::move(value);
}

Node::List* Node::ListValue() const {
  const auto* list = std::get_if<std::shared_ptr<List>>(&value_);
  return list ? list->get() : nullptr;
}

Node::Dictionary* Node::DictionaryValue() const {
  const auto* dictionary = std::get_if<std::shared_ptr<Dictionary>>(&value_);
  return dictionary ? dictionary->get() : nullptr;
}

bool Node::BoolValue() const {
  return GetNodeType() == NodeType::Boolean && std::get<bool>(value_);
}

double Node::DoubleValue() const {
  const auto* real = std::get_if<double>(&value_);
  return real ? *real : static_cast<double>(LongValue());
}

int64_t Node::LongValue() const {
  if (const auto* real = std::get_if<double>(&value_)) return engine::TruncateToInt64(*real);
  const auto* integer = std::get_if<int64_t>(&value_);
  return integer ? *integer : 0;
}

int32_t Node::IntValue() const {
  const auto* real = std::get_if<double>(&value_);
  return real ? engine::TruncateToInt(*real) : static_cast<int32_t>(LongValue());
}

bool Node::operator==(const Node& other) const {
  if (value_ == other.value_) return true;
  if (GetNodeType() != other.GetNodeType()) return false;
  switch (GetNodeType()) {
    case NodeType::Double: return std::abs(DoubleValue() - other.DoubleValue()) < kRealTolerance;
    case NodeType::Dictionary: return *DictionaryValue() == *other.DictionaryValue();
    case NodeType::List: return *ListValue() == *other.ListValue();
    default: return false;
  }
}

std::string Node::ToString() const {
  switch (GetNodeType()) {
    case NodeType::Boolean: return ToText(BoolValue());
    case NodeType::Long: return ToText(LongValue());
    case NodeType::Double: return ToText(DoubleValue());
    case NodeType::String: return *StringValue();
    case NodeType::Dictionary: return Format("\"dictionary[{0}]\"", DictionaryValue()->size());
    case NodeType::List: return Format("\"list[{0}]\"", ListValue()->size());
    default: return "Null";
  }
}

void Node::SerializationCallback(IComposer& composer, const Node& node) const {
  namespace Utils = SerializationUtils;
  const auto write = [&](const Node& element) { SerializationCallback(composer, element); };
  switch (node.GetNodeType()) {
    case NodeType::Null: return Utils::Serialize(composer, nullptr);
    case NodeType::Boolean: return Utils::Serialize(composer, node.BoolValue());
    case NodeType::Long: return Utils::Serialize(composer, node.LongValue());
    case NodeType::Double: return Utils::Serialize(composer, node.DoubleValue());
    case NodeType::String: return Utils::Serialize(composer, *node.StringValue());
    case NodeType::Dictionary:
      return Utils::SerializeDictionary(composer, *node.DictionaryValue(), write);
    case NodeType::List: return Utils::SerializeList(composer, *node.ListValue(), write);
  }
}

bool Node::Deserialize(IParser& parser, Node& target) {
  target.Deserialize(parser);
  return true;
}

Node* Node::DeserializationCallback(IParser& parser, Node* target) {
  auto made = target ? nullptr : std::make_unique<Node>();
  Node& read = target ? *target : *made;
  read.Deserialize(parser);
  return target ? target : made.release();
}

void Node::Deserialize(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.lastResult == EParseValueResult::Undefined) parser.ParseValue();
  switch (state.lastResult) {
    case EParseValueResult::ListStart: return DeserializeList(parser);
    case EParseValueResult::ObjectStart: return DeserializeDictionary(parser);
    case EParseValueResult::Next: *this = ReadScalar(state); return;
    default: throw SerializationError("Node.Deserialize(): Error!");
  }
}

void Node::DeserializeList(IParser& parser) {
  if (!ListValue()) value_ = std::make_shared<List>();
  List& list = *ListValue();
  list.clear();
  DeserializationUtils::GetElements(parser, [&] { list.emplace_back().Deserialize(parser); });
}

void Node::DeserializeDictionary(IParser& parser) {
  if (!DictionaryValue()) value_ = std::make_shared<Dictionary>();
  Dictionary& dictionary = *DictionaryValue();
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  // A byte key of no bytes is the empty key.
  DeserializationUtils::Deserialize(parser, "Node", [&] {
    const KeyAndIndex& key = state.keyAndIndex;
    dictionary[key.IsEmptyKey() ? std::string() : key.ToString()].Deserialize(parser);
  });
}

}  // namespace zavudu::Container
