#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/context/disposable.h"
#include "core/events/event.h"
#include "core/ownership.h"
#include "tables/economy/condition_tables.h"

namespace zavudu {

class Context;

/// One status published by a tracker: the measured value of one object, or of the type itself.
struct ConditionStatusChangedArgs {
  ConditionStatusChangedArgs(int32_t entryId, int64_t status) : entryId(entryId), status(status) {}
  ConditionStatusChangedArgs(int64_t status) : status(status) {}  // NOLINT: a bare status

  /// The counter key, "KEY" or "KEY_ENTRY".
  std::string GeyKey() const;

  /// Absent for types without objects.
  std::optional<int32_t> entryId{};
  int64_t status = 0;
  /// Empty when a tracker makes the value; stamped by the engine before it is queued.
  ContentLink<ConditionTypesEntry> conditionType{};
};

/// The verdict on one queued status.
enum class ConditionStatusState : int32_t {
  Undefined = 0,
  Obsolete = 1,
  Same = 2,
  Modified = 3,
  New = 4
};

using ConditionStatusHandler = Delegate<void(const ConditionStatusChangedArgs&)>;

/// Measures one kind of thing for the conditions engine. It is registered under its condition
/// type's `KeyId`, and made only when the content has that type.
class IConditionStatusTracker : public virtual IDisposable {
 public:
  virtual void Init(Context& context) = 0;
  /// Publishes the current status of that object again; nothing when it has none.
  virtual void Actualize(std::optional<int32_t> entryId) = 0;
  virtual Subscription SubscribeStatusChanged(ConditionStatusHandler handler) = 0;
  /// The display text of an object, for condition titles.
  virtual std::string GetObjectName(int32_t objectId) = 0;
};

/// A provider's callback: the conditional object id, the object it stands for, and who hears the
/// result (may be empty: the object is then only watched).
using ConditionalObjectActivatedHandler = Delegate<void(
    int32_t id, const std::any& obj, const ConditionalObjectFulfilledHandler& handler)>;
using ConditionalObjectDeactivatedHandler = Delegate<void(int32_t id)>;

/// A part of the game that owns conditional objects. Made by the engine at its start.
class IConditionalObjectProvider : public virtual IDisposable {
 public:
  virtual Subscription SubscribeActivated(ConditionalObjectActivatedHandler handler) = 0;
  virtual Subscription SubscribeDeactivated(ConditionalObjectDeactivatedHandler handler) = 0;
  virtual void Init(Context& context) = 0;
};

}  // namespace zavudu
