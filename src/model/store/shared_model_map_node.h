#pragma once

#include "core/events/reactive_dictionary.h"
#include "model/store/abstract_shared_model.h"

namespace zavudu {

/// What the store holds for one model type: its single object or its keyed collection.
class ISharedModelNode {
 public:
  virtual ~ISharedModelNode() = default;

  virtual const ModelType& Type() const = 0;
  virtual void SetRecorder(Ref<UpdateMessageRecorder> recorder) = 0;
  virtual std::vector<std::shared_ptr<AbstractSharedModel>> GetObjects() const = 0;
  /// The single object, or the entry under `key`, which is added when it is missing.
  virtual std::shared_ptr<AbstractSharedModel> GetOrAdd(const ModelText& key) = 0;
  /// A zeroed object outside the store, which shows the type's shape.
  virtual std::shared_ptr<const AbstractSharedModel> Blank() const = 0;
};

namespace detail {

/// These throw when the model is closed, and do nothing without a recorder.
void RecordAdded(const Ref<UpdateMessageRecorder>& recorder, AbstractSharedModel& entry);
void RecordRemoved(const Ref<UpdateMessageRecorder>& recorder, AbstractSharedModel& entry);

}  // namespace detail

template <class T>
class SingleModelNode final : public ISharedModelNode {
 public:
  const ModelType& Type() const override { return T::kType; }
  void SetRecorder(Ref<UpdateMessageRecorder> recorder) override { model->SetRecorder(recorder); }
  std::vector<std::shared_ptr<AbstractSharedModel>> GetObjects() const override { return {model}; }
  std::shared_ptr<AbstractSharedModel> GetOrAdd(const ModelText&) override { return model; }
  std::shared_ptr<const AbstractSharedModel> Blank() const override {
    return std::make_shared<T>();
  }

  const std::shared_ptr<T> model = std::make_shared<T>();
};

/// The entries of one type, in the order in which they were added. A change outside a command
/// throws before anything has changed.
template <class T>
class SharedModelMapNode final : public ReactiveDictionary<std::string, std::shared_ptr<T>>,
                                 public ISharedModelNode {
 public:
  using Entry = std::shared_ptr<T>;

  void Add(const std::string& key, Entry value) override {
    if (!this->Contains(key)) detail::RecordAdded(recorder_, *value);
    Dictionary::Add(key, std::move(value));
  }
  void Set(const std::string& key, Entry value) override {
    detail::RecordAdded(recorder_, *value);
    Dictionary::Set(key, std::move(value));
  }
  bool Remove(const std::string& key) override {
    if (!this->Contains(key)) return false;
    detail::RecordRemoved(recorder_, *this->At(key));
    return Dictionary::Remove(key);
  }
  void Clear() override {
    for (const std::string& key : this->Keys()) Remove(key);
  }

  /// `create` takes the key and returns a filled entry.
  template <class Create>
  Entry GetOrAddNew(const std::string& key, Create create) {
    if (const Entry* existing = this->Find(key)) return *existing;
    const Entry created = create(key);
    Add(key, created);
    return created;
  }

  const ModelType& Type() const override { return T::kType; }
  void SetRecorder(Ref<UpdateMessageRecorder> recorder) override { recorder_ = recorder; }
  std::vector<std::shared_ptr<AbstractSharedModel>> GetObjects() const override {
    std::vector<std::shared_ptr<AbstractSharedModel>> objects;
    for (const auto& [key, entry] : *this) objects.push_back(entry);
    return objects;
  }
  std::shared_ptr<AbstractSharedModel> GetOrAdd(const ModelText& key) override {
    return GetOrAddNew(key.value(), [](const std::string& id) { return std::make_shared<T>(id); });
  }
  std::shared_ptr<const AbstractSharedModel> Blank() const override {
    return std::make_shared<T>("");
  }

 private:
  using Dictionary = ReactiveDictionary<std::string, Entry>;

  Ref<UpdateMessageRecorder> recorder_;
};

}  // namespace zavudu
