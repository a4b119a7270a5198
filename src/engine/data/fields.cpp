/*
 * Runs loading, copying and remapping over a list of fields by calling the functions that each
 * field's type entry holds. Load collects errors rather than stopping at the first, so fields that
 * read well may already be set when it throws.
 */
#include "engine/data/fields.h"

#include <fmt/format.h>

namespace engine {

const FieldList::Field* FieldList::Find(std::string_view name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

void FieldList::Load(const DataNode& node, const LoadContext& context) const {
  DataErrors errors;
  for (const DataNode& member : node.AsMap()) {
    errors.Try([&] {
      const Field* field = Find(member.Key());
      if (!field) FailUnknown(member);
      field->type->load(field->value, member, context);
    });
  }
  for (const Field& field : fields_) {
    if (field.required) errors.Try([&] { node.At(field.name); });
  }
  errors.ThrowIfAny();
}

void FieldList::CopyFrom(const FieldList& source) const {
  // Fields are paired by position and the copy casts untyped pointers, so both lists must come
  // from the same type.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].type->copy(fields_[i].value, source.fields_.at(i).value);
  }
}

void FieldList::Remap(const CloneMap& map) const {
  for (const Field& field : fields_) field.type->remap(field.value, map);
}

void FieldList::FailUnknown(const DataNode& member) const {
  std::vector<std::string_view> names;
  for (const Field& field : fields_) names.push_back(field.name);
  member.Fail(
      fmt::format("unknown field \"{}\" (known: {})", member.Key(), fmt::join(names, ", ")));
}

}  // namespace engine
