#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/developer/debug_method.h"
#include "core/developer/prefs.h"
#include "devtools/console/argument_controllers.h"
#include "engine/math/color.h"

namespace zavudu {

/// The inputs of one parameter: the first is the free input; when a provider offers values, the
/// first and the further inputs each hold one of them.
using ArgumentsList = std::vector<std::unique_ptr<DebugArgumentControllerBase>>;

class DebugMethodController;

/// One console entry: a method's plain entry, or one of its offered values.
struct DebugMethodMeta : IFavoriteItem {
  std::string FavoriteKey() const override { return hash; }
  bool IsPlain() const { return fixedValue == nullptr; }

  /// Lower case: what the filter searches, and the favourite's key.
  std::string hash;
  DebugMethodController* controller = nullptr;
  int argumentIndex = 0;
  /// The input holding the entry's value; null for a plain entry.
  DebugArgumentControllerBase* fixedValue = nullptr;
  /// The entry's own values for the other parameters, one slot per list; empty for a plain entry.
  std::vector<std::any> inputValues;
};

/// A map from a parameter type's key ("Int32", ...) to a maker of its input.
using ParameterControllerMap =
    std::function<std::unique_ptr<DebugArgumentControllerBase>(std::string_view key)>;

/// One developer method with one input list per parameter that has an input.
class DebugMethodController {
 public:
  DebugMethodController(DebugEnvironment environment, const ParameterControllerMap& inputs,
                        std::shared_ptr<const DebugMethod> method);

  /// Calls the method with the entry's values. A failure is reported as "RUNTIME_ERROR" and the
  /// label keeps its text.
  void Invoke(const DebugMethodMeta& entry);
  /// Offers the provider's values in the inputs; a provider that fails offers nothing.
  void AddUserArguments(const DebugArgumentsProvider& provider, Context& context);
  /// Cuts every list back to its free input.
  void TrimArguments();
  /// Appends the entries of the first parameter that has offered values.
  void AddArgumentsHash(std::vector<std::unique_ptr<DebugMethodMeta>>& entries);
  std::unique_ptr<DebugMethodMeta> PlainEntry();
  void RestoreArgumentValues();

  const std::string& Tooltip() const { return method_->attribute.tooltip; }
  float Sort() const { return method_->attribute.sort; }
  DebugMethodCategory Category() const { return method_->attribute.category; }
  const DebugMethod& Info() const { return *method_; }

  std::string label;
  std::optional<engine::Color> color;
  std::string guiName;
  bool guiLabel = false;
  std::string name;
  std::vector<ArgumentsList> arguments;
  std::string typeName;
  bool showUnfiltered = false;

 private:
  std::any GetArgumentValue(const DebugMethodMeta& entry, size_t i, const ArgumentsList& list);
  Tracked* FindTarget();

  std::shared_ptr<const DebugMethod> method_;
  DebugEnvironment environment_;
};

/// The service of that type in the context or its descendants, else in the root's tree; null when
/// there is none. Nothing is created.
Tracked* FindDebugService(const ServiceType& service, Context* context);

}  // namespace zavudu
