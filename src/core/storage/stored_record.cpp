#include "core/storage/stored_record.h"

#include <stdexcept>

#include "foundation/text/format.h"

namespace zavudu {
namespace {

using engine::DataNode;
using engine::FieldList;

DataNode WriteField(const FieldList::Field& field) {
  if (const auto* value = field.As<bool>()) return *value;
  if (const auto* value = field.As<int32_t>()) return *value;
  if (const auto* value = field.As<int64_t>()) return *value;
  if (const auto* value = field.As<float>()) return double{*value};
  if (const auto* value = field.As<double>()) return *value;
  if (const auto* value = field.As<std::string>()) return *value;
  throw std::logic_error(
      Format("The field {0}, a {1}, cannot be stored", field.name, field.type->id));
}

}  // namespace

DataNode WriteRecord(const FieldList& fields) {
  DataNode record = DataNode::Map();
  for (const FieldList::Field& field : fields.All()) record.Set(field.name, WriteField(field));
  return record;
}

void ReadRecord(const FieldList& fields, const DataNode& node) {
  for (const DataNode& member : node.AsMap()) {
    const FieldList::Field* field = fields.Find(member.Key());
    if (field && !member.IsNull()) field->type->load(field->value, member, {});
  }
}

}  // namespace zavudu
