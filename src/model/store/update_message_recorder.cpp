/*
 * Keeps two records of a command's writes. `bits_` folds them into one state per object, from
 * which `Diff` builds the change list; `reaction_` keeps every single write in order, for
 * `InvokeReaction` to raise as events. Both grow until `Reset`, so that has to come after the
 * other two and before the next command.
 */
#include "model/store/update_message_recorder.h"

#include "core/log/log.h"
#include "foundation/text/format.h"
#include "model/store/shared_model_map_node.h"

namespace zavudu {

void UpdateMessageRecorder::Add(AbstractSharedModel& node, ModelFieldBase& field,
                                const ModelValue& value) {
  Validate();
  if (!activated) return;
  UpdateBit& bit = BitOf(node);
  // Only an untouched object becomes `Modified`; a `Rewrite` stays one, so that `Diff` still sends
  // all of its fields.
  if (bit.state == UpdateBitState::Same) bit.state = UpdateBitState::Modified;
  // The last write wins here: writing 5 and then 7 leaves only 7 in the bit, while `reaction_`
  // holds both writes.
  std::erase_if(bit.fields, [&](const auto& written) { return written.first == field.Id(); });
  bit.fields.emplace_back(field.Id(), value);
  // `field.Value()` is still the old value, as the change comes after this call. The shared
  // pointer keeps the model, and so `field`, alive until the event is raised.
  reaction_.push_back({node.shared_from_this(), &field, value, field.Value()});
}

void UpdateMessageRecorder::Add(AbstractSharedModel& entry) {
  Validate();
  // Done even when nothing is recorded, so that later writes to the entry are checked and recorded
  // too.
  entry.SetRecorder(this);
  if (!activated) return;
  UpdateBit& bit = BitOf(entry);
  // Say entry "7" was removed in this command. A new object under "7" gives `Rewrite`; the same
  // object put back gives `Same` if no field was written, else `Modified`. A key not touched
  // before gets a fresh bit and ends as `Modified`.
  if (bit.state == UpdateBitState::Rewrite || bit.model.get() != &entry) {
    bit.state = UpdateBitState::Rewrite;
  } else if (bit.state == UpdateBitState::Removed && bit.fields.empty()) {
    bit.state = UpdateBitState::Same;
  } else {
    bit.state = UpdateBitState::Modified;
  }
  bit.model = entry.shared_from_this();
}

void UpdateMessageRecorder::Remove(AbstractSharedModel& entry) {
  Validate();
  if (!activated) return;
  UpdateBit& bit = BitOf(entry);
  bit.model = entry.shared_from_this();
  bit.state = UpdateBitState::Removed;
}

std::vector<ModelChange> UpdateMessageRecorder::Diff() const {
  std::vector<ModelChange> changes;
  for (const UpdateBit& bit : bits_) {
    if (bit.state == UpdateBitState::Same) continue;
    ModelChange& change = changes.emplace_back(ModelChange{bit.model, bit.state});
    if (bit.state == UpdateBitState::Rewrite) {
      change.message = SharedModelMessage::Read(*bit.model);
    } else if (bit.state == UpdateBitState::Modified) {
      change.message = SharedModelMessage::EmptyFor(*bit.model);
      for (const auto& [id, value] : bit.fields) change.message->SetField(id, value);
    }
  }
  return changes;
}

void UpdateMessageRecorder::InvokeReaction(bool silent) {
  std::string log;
  // By index and by copy: a handler that writes the model appends to the list.
  for (size_t i = 0; i < reaction_.size(); ++i) {
    const UpdateMessageField write = reaction_[i];
    write.field->Raise(write.value, write.previous);
    if (!silent) log += write.ToString() + '\n';
  }
  if (!log.empty()) Log::Info("{0}", log);
}

void UpdateMessageRecorder::Reset() {
  bits_.clear();
  bitIndex_.clear();
  reaction_.clear();
}

std::string UpdateMessageRecorder::UpdateMessageField::ToString() const {
  const auto text = [](const auto& each) { return ToText(each); };
  return Format("{0}.{1} = {2}", typeid(*model), field->Id(),
                value == ZeroLike(value) ? "default" : std::visit(text, value));
}

void UpdateMessageRecorder::Validate() const {
  // An open model lets a write pass, but only `activated` gets it recorded.
  if (!AbstractSharedModel::allWritable && !activated) {
    throw std::logic_error("only modify model in shared commands!");
  }
}

UpdateMessageRecorder::UpdateBit& UpdateMessageRecorder::BitOf(AbstractSharedModel& node) {
  // `bits_.size()` is the position a new bit will take. The returned reference holds only until
  // the next call, which may grow the vector.
  const auto [found, added] = bitIndex_.try_emplace({node.TypeId(), node.Key()}, bits_.size());
  if (added) bits_.push_back(UpdateBit{node.shared_from_this()});
  return bits_[found->second];
}

void detail::RecordAdded(const Ref<UpdateMessageRecorder>& recorder, AbstractSharedModel& entry) {
  if (recorder) recorder->Add(entry);
}

void detail::RecordRemoved(const Ref<UpdateMessageRecorder>& recorder, AbstractSharedModel& entry) {
  if (recorder) recorder->Remove(entry);
}

}  // namespace zavudu
