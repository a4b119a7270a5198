/*
 * Turns model objects into flat messages and back, and compares and prints them. `Read` copies an
 * object whole, while `EmptyFor` followed by `SetField` describes a partial change; `Write`
 * applies either kind to the store. Fields are paired by position, so a message must keep the
 * order of its model's `Fields()`.
 */
#include "model/store/shared_model_message.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/tabbed_string_builder.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {
namespace {

// Needs two fields of the same kind, or `std::get` throws. For texts `isSet` is ignored, so an
// unset text equals a set "". NaN is matched by hand because it never equals itself, and an
// unchanged NaN would otherwise count as a difference.
bool AreEqual(const SharedModelMessage::Field& a, const SharedModelMessage::Field& b) {
  if (const auto* text = std::get_if<ModelText>(&a.value)) {
    return text->value_or("") == std::get<ModelText>(b.value).value_or("");
  }
  const auto* number = std::get_if<double>(&a.value);
  const bool bothNan = number && std::isnan(*number) && std::isnan(std::get<double>(b.value));
  return a.isSet == b.isSet && (bothNan || a.value == b.value);
}

}  // namespace

SharedModelMessage SharedModelMessage::Read(const AbstractSharedModel& model) {
  SharedModelMessage message{&model.Type(), model.Key()};
  message.fields.reserve(model.Fields().size());
  for (const ModelFieldBase* field : model.Fields()) {
    message.fields.push_back({field->Id(), field->Name(), field->Value(), true});
  }
  return message;
}

SharedModelMessage SharedModelMessage::EmptyFor(const AbstractSharedModel& model) {
  SharedModelMessage message = Read(model);
  // Id, name and kind survive, so `SetField` can still find each field.
  for (Field& field : message.fields) field = {field.id, field.name, ZeroLike(field.value), false};
  return message;
}

void SharedModelMessage::SetField(int32_t fieldId, ModelValue value) {
  const auto field = std::ranges::find(fields, fieldId, &Field::id);
  if (field == fields.end()) throw std::logic_error("not implemented");
  field->value = std::move(value);
  field->isSet = true;
}

void SharedModelMessage::Write(ISharedModelManager& manager) const {
  // A type that this build does not know is skipped.
  ISharedModelNode* node = manager.NodeOf(*type);
  if (!node) return;
  const std::shared_ptr<AbstractSharedModel> target = node->GetOrAdd(Id);
  for (size_t i = 0; i < fields.size(); ++i) {
    // Fields without a value keep what the target holds. A set 0 is written, but a null text is
    // not, so a message cannot turn a text back to null.
    if (fields[i].HasValue()) target->Fields()[i]->SetValue(fields[i].value);
  }
}

bool SharedModelMessage::Equals(const SharedModelMessage& other) const {
  // The type is compared first, which makes the fields at each position the same kind for
  // `AreEqual`.
  return type->id == other.type->id && std::ranges::equal(fields, other.fields, AreEqual);
}

std::string SharedModelMessage::ClassName() const {
  return std::string(type->name) + "UpdateMessage";
}

std::string SharedModelMessage::ToString() const {
  TabbedStringBuilder builder;
  ToString(builder);
  return builder.ToString();
}

void SharedModelMessage::ToString(TabbedStringBuilder& builder) const {
  builder.IncreaseTab();
  builder.Append(std::string(type->name) + ": { ");
  for (const Field& field : fields) {
    if (!field.HasValue()) continue;
    std::visit([&](const auto& value) { builder.AppendFormat("{0}: {1} ", field.name, value); },
               field.value);
  }
  builder.Append(" }");
  builder.DecreaseTab();
  builder.AppendLine();
}

}  // namespace zavudu
