/*
 * Converts lists of model messages to JSON text and back, in a form that goes by names and a
 * compact one that goes by ids. Both forms share the member writer and the message reader, and
 * differ in the function that names a field and the test that finds a type. Reading starts from a
 * blank message of the matching model type, so the schema, not the text, decides which fields
 * there are and what type each has.
 */
#include "model/save/save_serializers.h"

#include <fmt/format.h>

#include "engine/data/field_types.h"
#include "model/store/shared_model_manager.h"

namespace zavudu::SaveSystem {
namespace {

using engine::DataNode;
using Field = SharedModelMessage::Field;

constexpr char kListType[] = "List<SharedModel.SharedModelMessage, Vornhelm.infrastructure>";
constexpr char kPlace[] = "the save";

DataNode ToNode(const ModelText& text) { return text ? DataNode(*text) : DataNode(); }
DataNode ToNode(const auto& number) { return DataNode(number); }

DataNode ToNode(const Field& field) {
  // A field without a value gives the same default node as a null text, so the two look alike in
  // the save.
  if (!field.HasValue()) return {};
  return std::visit([](const auto& value) { return ToNode(value); }, field.value);
}

std::string FieldName(const Field& field) { return std::string(field.name); }
std::string FieldId(const Field& field) { return std::to_string(field.id); }

// For the city model this gives "SharedModel.CityUpdateMessage, " followed by its module.
std::string QualifiedName(const ModelType& type) {
  return fmt::format("SharedModel.{}UpdateMessage, {}", type.name, type.module);
}

/// Texts first, then the rest, each in the order of their names; then the key.
void WriteMembers(DataNode& node, const SharedModelMessage& message,
                  std::string (*memberOf)(const Field&)) {
  for (const bool texts : {true, false}) {
    for (const Field& field : message.fields) {
      // The test is on the type that the field holds, so a text without a value still goes into
      // the first pass.
      if (std::holds_alternative<ModelText>(field.value) == texts) {
        node.Set(memberOf(field), ToNode(field));
      }
    }
  }
  // The key is called "Id" in both forms, even where the fields are named by number; a number can
  // never clash with it.
  node.Set("Id", ToNode(message.Id));
}

template <class IsItsType>
SharedModelMessage ReadMessage(const DataNode& node, const ISharedModelManager& model,
                               IsItsType isItsType, std::string (*memberOf)(const Field&)) {
  const auto owner =
      std::ranges::find_if(model.Data(), [&](const auto& each) { return isItsType(each->Type()); });
  if (owner == model.Data().end()) node.Fail("no model type matches this message");

  SharedModelMessage message = SharedModelMessage::EmptyFor(*(*owner)->Blank());
  // Only a blank that carries an id takes one from the save; for other types the stored "Id" is
  // ignored.
  if (message.Id) message.Id = node.At("Id").AsText();
  for (Field& field : message.fields) {
    const DataNode* member = node.Find(memberOf(field));
    // An absent member and a null one are treated alike: the field counts as not set and its value
    // stays as the blank had it.
    field.isSet = member && !member->IsNull();
    // The visit loads into the alternative that the blank already holds, so a member cannot change
    // a field's type.
    if (field.isSet)
      std::visit([&](auto& value) { engine::LoadValue(value, *member); }, field.value);
  }
  return message;
}

}  // namespace

std::string JsonSaveSerializer::Serialize(const std::vector<SharedModelMessage>& messages) const {
  DataNode root = DataNode::Map();
  root.Set("$type", kListType);
  DataNode& values = root.Set("$values", DataNode::List());
  for (const SharedModelMessage& message : messages) {
    DataNode& node = values.Append(DataNode::Map());
    node.Set("$type", QualifiedName(*message.type));
    WriteMembers(node, message, FieldName);
    // `Parse` does not use "Key" or "Name"; it finds the type by "$type" and the object by "Id".
    node.Set("Key", message.Key());
    node.Set("Name", "SharedModelMessage");
  }
  return root.ToJson(2);
}

std::vector<SharedModelMessage> JsonSaveSerializer::Parse(std::string_view text,
                                                          const ISharedModelManager& model) const {
  const DataNode root = DataNode::Parse(text, kPlace);
  // The list's type must be present as a text, but it is not compared with the one that
  // `Serialize` writes.
  root.At("$type").AsText();
  std::vector<SharedModelMessage> messages;
  for (const DataNode& node : root.At("$values").AsList()) {
    const std::string& name = node.At("$type").AsText();
    // The whole name has to match, so renaming a model type or its module makes existing saves of
    // this form unreadable. The compact form depends on the type's id instead.
    const auto isItsType = [&](const ModelType& type) { return QualifiedName(type) == name; };
    messages.push_back(ReadMessage(node, model, isItsType, FieldName));
  }
  return messages;
}

std::string LegacySaveSerializer::Serialize(const std::vector<SharedModelMessage>& messages) const {
  DataNode root = DataNode::List();
  for (const SharedModelMessage& message : messages) {
    DataNode& node = root.Append(DataNode::Map());
    node.Set("type", message.type->id);
    WriteMembers(node, message, FieldId);
  }
  return root.ToJson();
}

std::vector<SharedModelMessage> LegacySaveSerializer::Parse(
    std::string_view text, const ISharedModelManager& model) const {
  const DataNode root = DataNode::Parse(text, kPlace);
  std::vector<SharedModelMessage> messages;
  for (const DataNode& node : root.AsList()) {
    const int64_t id = node.At("type").AsInteger();
    const auto isItsType = [&](const ModelType& type) { return type.id == id; };
    messages.push_back(ReadMessage(node, model, isItsType, FieldId));
  }
  return messages;
}

}  // namespace zavudu::SaveSystem
