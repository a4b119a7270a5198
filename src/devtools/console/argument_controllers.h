#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/developer/debug_method.h"
#include "devtools/console/debug_environment.h"

namespace zavudu {

/// The typed input of one parameter of a developer method: drawn beside its button, filled from an
/// offered value, and remembered in the console's store under `key`.
class DebugArgumentControllerBase {
 public:
  virtual ~DebugArgumentControllerBase() = default;

  /// The value, as the parameter's own type (text as `std::string`).
  virtual std::any AsObject() const = 0;
  virtual void RenderInput() = 0;
  /// Takes a value of its own type; any other sets the default (text keeps what it has).
  virtual void TryRead(const std::any& source) = 0;
  virtual void TrySave() const = 0;
  /// A key that was never stored gives the default.
  virtual void TryRestore() = 0;
  /// A new input of the same type, with the same environment, index and names.
  virtual std::unique_ptr<DebugArgumentControllerBase> Clone() const = 0;

  std::any Value() const { return AsObject(); }
  void SetEnvironment(DebugEnvironment environment) { environment_ = environment; }
  /// Draws in the current row: "[name]" for a fixed offered value, else the parameter's name and
  /// the field.
  void OnGui(bool fixed, std::string_view name, const engine::GuiStyle& labelStyle);
  /// The value as a label shows it.
  virtual std::string ValueText() const = 0;

  std::string argumentName;
  std::string valueName;
  int index = 0;
  std::string key;
  ParameterValueType type = ParameterValueType::Default;
  const DebugStyles* styles = nullptr;

 protected:
  IMGUILayout& Layout() const { return *environment_.layout; }
  IPrefs& Prefs() const { return *environment_.prefs; }
  /// The input style at that width.
  engine::GuiStyle InputStyle(float width) const;

  DebugEnvironment environment_;
};

/// The registry's key of the input for a parameter type ("Int32", "String", ...); empty when no
/// input exists for it.
std::string_view ParameterTypeName(const std::type_info& type);

}  // namespace zavudu
