#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ownership.h"

namespace zavudu {

class AbstractSharedModel;
class TabbedStringBuilder;
class UpdateMessageRecorder;

/// A text field. An absent text differs from an empty one.
using ModelText = std::optional<std::string>;
using ModelValue = std::variant<int32_t, int64_t, double, bool, ModelText>;

/// What never changes about a model type; the save depends on all of it.
struct ModelType {
  int32_t id;
  /// "Money" for `MoneySharedModel`.
  std::string_view name;
  /// Stands after the message's class in the save.
  std::string_view module = "Vornhelm.SharedModel";
};

/// One field of a model object; see `MODEL_FIELD`.
class ModelFieldBase {
 public:
  ModelFieldBase(const ModelFieldBase&) = delete;
  ModelFieldBase& operator=(const ModelFieldBase&) = delete;

  int32_t Id() const { return id_; }
  std::string_view Name() const { return name_; }
  const ModelValue& Value() const { return value_; }

  /// Does nothing for the stored value. Throws, changing nothing, when the model is closed.
  void SetValue(ModelValue value);
  /// Raises the change event. The recorder calls it once the command has ended.
  virtual void Raise(const ModelValue& newValue, const ModelValue& oldValue) = 0;

 protected:
  ModelFieldBase(AbstractSharedModel& owner, int32_t id, std::string_view name, ModelValue zero);
  ~ModelFieldBase() = default;

  AbstractSharedModel& owner_;

 private:
  friend class AbstractSharedModel;

  int32_t id_;
  std::string_view name_;
  ModelValue value_;
};

/// Base of every object of the player's state. Always owned by a `std::shared_ptr`, since screens
/// may hold an entry that a command has replaced.
class AbstractSharedModel : public std::enable_shared_from_this<AbstractSharedModel> {
 public:
  /// Lets writes through outside commands: before the command runner exists, while a new user's
  /// defaults are made and while the save is applied.
  static inline bool allWritable = true;

  AbstractSharedModel(const AbstractSharedModel&) = delete;
  AbstractSharedModel& operator=(const AbstractSharedModel&) = delete;
  virtual ~AbstractSharedModel();

  const ModelType& Type() const { return type_; }
  int32_t TypeId() const { return type_.id; }
  /// An entry's key in its collection; nothing for a single node.
  const ModelText& Key() const { return key_; }
  /// In the order of their names.
  const std::vector<ModelFieldBase*>& Fields() const { return fields_; }

  /// Without a recorder, as a new entry is until it is added, an object can be written freely.
  const Ref<UpdateMessageRecorder>& Recorder() const { return recorder_; }
  void SetRecorder(Ref<UpdateMessageRecorder> recorder) { recorder_ = std::move(recorder); }

  /// Zeroes every field without recording anything.
  void Clear();
  /// By type and fields, not by key. Here an absent text equals an empty one.
  bool Equals(const AbstractSharedModel& other) const;
  /// "Money: { EntryId: 1 Value: 5 Virgin: False  }" and a line end.
  std::string ToString() const;
  void ToString(TabbedStringBuilder& builder) const;

 protected:
  AbstractSharedModel(const ModelType& type, ModelText key) : type_(type), key_(std::move(key)) {}

 private:
  friend class ModelFieldBase;

  const ModelType& type_;
  ModelText key_;
  std::vector<ModelFieldBase*> fields_;
  Ref<UpdateMessageRecorder> recorder_;
};

/// Opens the model for writing until the end of the scope, however that is left.
class ModelWriteScope {
 public:
  ModelWriteScope() : wasWritable_(std::exchange(AbstractSharedModel::allWritable, true)) {}
  ~ModelWriteScope() { AbstractSharedModel::allWritable = wasWritable_; }
  ModelWriteScope(const ModelWriteScope&) = delete;
  ModelWriteScope& operator=(const ModelWriteScope&) = delete;

 private:
  bool wasWritable_;
};

/// 0, false or no text, of the same kind as `value`.
ModelValue ZeroLike(const ModelValue& value);

}  // namespace zavudu
