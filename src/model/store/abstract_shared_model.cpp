/*
 * Keeps a model's fields sorted by name and passes a change made through `SetValue` to the
 * recorder, if there is one. Comparison and text output first read the model into a
 * `SharedModelMessage`, so both follow that message's rules.
 */
#include "model/store/abstract_shared_model.h"

#include <algorithm>

#include "model/store/shared_model_message.h"
#include "model/store/update_message_recorder.h"

namespace zavudu {

ModelValue ZeroLike(const ModelValue& value) {
  return std::visit([]<class T>(const T&) { return ModelValue(T{}); }, value);
}

ModelFieldBase::ModelFieldBase(AbstractSharedModel& owner, int32_t id, std::string_view name,
                               ModelValue zero)
    : owner_(owner), id_(id), name_(name), value_(std::move(zero)) {
  auto& fields = owner.fields_;
  // The model keeps a bare pointer, so a field has to stay at the same address for as long as its
  // owner uses it.
  fields.insert(std::ranges::upper_bound(fields, name, {}, &ModelFieldBase::Name), this);
}

void ModelFieldBase::SetValue(ModelValue value) {
  if (value == value_) return;
  // Recorded before the value changes: if the recorder throws, the old value stays.
  if (owner_.recorder_) owner_.recorder_->Add(owner_, *this, value);
  value_ = std::move(value);
}

AbstractSharedModel::~AbstractSharedModel() = default;

void AbstractSharedModel::Clear() {
  for (ModelFieldBase* field : fields_) field->value_ = ZeroLike(field->value_);
}

bool AbstractSharedModel::Equals(const AbstractSharedModel& other) const {
  return SharedModelMessage::Read(*this).Equals(SharedModelMessage::Read(other));
}

std::string AbstractSharedModel::ToString() const {
  return SharedModelMessage::Read(*this).ToString();
}

void AbstractSharedModel::ToString(TabbedStringBuilder& builder) const {
  SharedModelMessage::Read(*this).ToString(builder);
}

}  // namespace zavudu
