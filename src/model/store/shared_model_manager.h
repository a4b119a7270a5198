#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/context/context_instance.h"
#include "model/store/shared_model_map_node.h"

namespace zavudu {

class ISharedModelManager;

/// Gives a user whatever defaults he lacks. Runs at every start, once the save is in.
class ISharedLogicCreateUserController {
 public:
  virtual ~ISharedLogicCreateUserController() = default;
  virtual void Create(Context& context, ISharedModelManager& modelManager) = 0;
};

/// The player's state. Anyone reads it; only commands write it. A key given as a number stands for
/// its decimal text. Asking for a type that is not registered is reported; the lookups of entries
/// then answer null or nothing, and only those of a live collection, which cannot be null, throw.
class ISharedModelManager {
 public:
  virtual ~ISharedModelManager() = default;

  /// The single node of its type; null only for a type that is not registered.
  template <class T>
  requires(!T::kKeyed) std::shared_ptr<T> GetNode()
  const {
    ISharedModelNode* node = NodeOf(T::kType);
    if (!node) ReportMissing("Unable to find node ", T::kType);
    return node ? static_cast<SingleModelNode<T>*>(node)->model : nullptr;
  }

  /// The live collection of a keyed type; reported and thrown for a type that is not registered.
  template <class T>
  requires T::kKeyed SharedModelMapNode<T>
  &GetNodes() const {
    if (ISharedModelNode* nodes = NodeOf(T::kType))
      return static_cast<SharedModelMapNode<T>&>(*nodes);
    throw std::logic_error(ReportMissing("Unable to find nodes ", T::kType));
  }

  /// Null when there is no such entry.
  template <class T>
  std::shared_ptr<T> GetNode(const std::string& key) const {
    SharedModelMapNode<T>* nodes = FindNodes<T>();
    const std::shared_ptr<T>* entry = nodes ? nodes->Find(key) : nullptr;
    return entry ? *entry : nullptr;
  }
  template <class T>
  std::shared_ptr<T> GetNode(int32_t key) const {
    return GetNode<T>(std::to_string(key));
  }

  template <class T>
  std::shared_ptr<T> GetOrAddNode(const std::string& key) {
    return std::static_pointer_cast<T>(GetNodes<T>().GetOrAdd(key));
  }
  template <class T>
  std::shared_ptr<T> GetOrAddNode(int32_t key) {
    return GetOrAddNode<T>(std::to_string(key));
  }

  /// The entries whose `ParentId` is `parentId`, in order.
  template <class T>
  std::vector<std::shared_ptr<T>> GetChildren(const std::string& parentId) const {
    std::vector<std::shared_ptr<T>> children;
    SharedModelMapNode<T>* nodes = FindNodes<T>();
    if (!nodes) return children;
    for (const auto& [key, entry] : *nodes) {
      if (entry->ParentId() == parentId) children.push_back(entry);
    }
    return children;
  }

  /// Null for a type that is not registered.
  virtual ISharedModelNode* NodeOf(const ModelType& type) const = 0;
  /// Every node, in the registry's order.
  virtual const std::vector<std::unique_ptr<ISharedModelNode>>& Data() const = 0;
  virtual UpdateMessageRecorder& GetRecorder() const = 0;
  /// Replaces every node by an empty one. Subscribers stay with the old objects.
  virtual void Clear() = 0;

 private:
  /// Reports "RUNTIME_ERROR" with `what` and the type's name, and answers that title.
  static std::string ReportMissing(std::string_view what, const ModelType& type);
  /// Null, with a report, for a type that is not registered.
  template <class T>
  SharedModelMapNode<T>* FindNodes() const {
    ISharedModelNode* nodes = NodeOf(T::kType);
    if (!nodes) ReportMissing("Unable to find node ", T::kType);
    return static_cast<SharedModelMapNode<T>*>(nodes);
  }
};

class SharedModelManager final : public SharedObjectWithDisposeFlagCheck,
                                 public ISharedModelManager {
 public:
  SharedModelManager();
  ~SharedModelManager() override;

  /// Runs the new-user hooks in the registry's order. Nothing is recorded and no event fires.
  void CreateUser();

  ISharedModelNode* NodeOf(const ModelType& type) const override;
  const std::vector<std::unique_ptr<ISharedModelNode>>& Data() const override { return nodes_; }
  UpdateMessageRecorder& GetRecorder() const override { return *recorder_; }
  void Clear() override;

 protected:
  void Initialize() override;

 private:
  std::unique_ptr<UpdateMessageRecorder> recorder_;
  std::vector<std::unique_ptr<ISharedModelNode>> nodes_;
  std::vector<ISharedModelNode*> nodesByTypeId_;
  /// Kept because services hold on to collections for as long as they live.
  std::vector<std::unique_ptr<ISharedModelNode>> droppedNodes_;
};

}  // namespace zavudu
