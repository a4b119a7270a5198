#pragma once

#include <map>
#include <utility>

#include "model/store/shared_model_message.h"

namespace zavudu {

/// What happened to one object during a command.
enum class UpdateBitState { Same, Modified, Removed, Rewrite };

/// One object of a command's change record.
struct ModelChange {
  std::shared_ptr<const AbstractSharedModel> model;
  UpdateBitState state;
  /// The written fields; all of them for a rewrite; nothing for a removal.
  std::optional<SharedModelMessage> message;
};

/// Every write to the store passes through here. It refuses those made outside a command and
/// records the others, to replay them as change events when the command has ended.
class UpdateMessageRecorder : public Tracked {
 public:
  // Each is told before the change is made, and throws `std::logic_error` when the model is closed.
  void Add(AbstractSharedModel& node, ModelFieldBase& field, const ModelValue& value);
  void Add(AbstractSharedModel& entry);
  void Remove(AbstractSharedModel& entry);

  /// The objects that changed, in the order in which they were first touched.
  std::vector<ModelChange> Diff() const;
  /// Raises one event for each write, in order, and unless `silent` logs them.
  void InvokeReaction(bool silent);
  void Reset();

  /// On while a command runs and while its events are raised.
  bool activated = false;

 private:
  struct UpdateBit {
    std::shared_ptr<AbstractSharedModel> model;
    UpdateBitState state = UpdateBitState::Same;
    /// The latest value of each written field, by id.
    std::vector<std::pair<int32_t, ModelValue>> fields;
  };
  struct UpdateMessageField {
    std::string ToString() const;

    std::shared_ptr<AbstractSharedModel> model;
    ModelFieldBase* field;
    ModelValue value;
    ModelValue previous;
  };

  void Validate() const;
  UpdateBit& BitOf(AbstractSharedModel& node);

  std::vector<UpdateBit> bits_;
  /// The position in `bits_` of each object, by type id and key.
  std::map<std::pair<int32_t, ModelText>, size_t> bitIndex_;
  std::vector<UpdateMessageField> reaction_;
};

}  // namespace zavudu
