#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "content/serialization/serializers.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

class IComposer;
class IParser;

namespace Container {

enum class NodeType { Null, Boolean, Long, Double, String, Dictionary, List };

/// A document of any shape, which reads itself from any parser and writes itself to any composer.
/// A copy shares its list or dictionary with the original. Any node is the reader and writer of
/// every node.
class Node : public ISerializer<Node>, public IDeserializer<Node> {
 public:
  using Dictionary = OrderedMap<std::string, Node>;
  using List = std::vector<Node>;

  Node() = default;
  Node(bool value) : value_(value) {}
  Node(int64_t value) : value_(value) {}
  Node(double value) : value_(value) {}
  Node(std::string value) : value_(std::move(value)) {}
  Node(std::shared_ptr<Dictionary> value);
  Node(std::shared_ptr<List> value);

  NodeType GetNodeType() const { return static_cast<NodeType>(value_.index()); }

  // A value of another kind reads as null, false or 0; but the numbers convert into one another.
  List* ListValue() const;
  Dictionary* DictionaryValue() const;
  const std::string* StringValue() const { return std::get_if<std::string>(&value_); }
  bool BoolValue() const;
  double DoubleValue() const;
  int64_t LongValue() const;
  int32_t IntValue() const;

  /// Deep. Reals are equal within 1e-8, and never equal to an integer.
  bool operator==(const Node& other) const;
  std::string ToString() const;

  void Serialize(IComposer& composer) const { SerializationCallback(composer, *this); }
  /// Reads the parser's current value, or its document's first. A dictionary that this node holds
  /// is filled in place. Throws `SerializationError`.
  void Deserialize(IParser& parser);

  void Serialize(IComposer& composer, const Node& node) const override {
    SerializationCallback(composer, node);
  }
  /// Writes `node` under the current key, a dictionary's entries under their own keys.
  void SerializationCallback(IComposer& composer, const Node& node) const override;
  /// As `target.Deserialize(parser)`; a null is a node of kind `Null`, so this answers true.
  bool Deserialize(IParser& parser, Node& target) override;
  /// Reads the parser's current value into `target` and answers it. Without a target it reads into
  /// a new node, made `Null`, and answers that one, which the caller then owns.
  Node* DeserializationCallback(IParser& parser, Node* target) override;
  const std::type_info& GetTargetType() const override { return typeid(Node); }

 private:
  void DeserializeList(IParser& parser);
  void DeserializeDictionary(IParser& parser);

  /// In the order of `NodeType`. The pointers are never null.
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Dictionary>,
               std::shared_ptr<List>>
      value_;
};

}  // namespace Container
}  // namespace zavudu
