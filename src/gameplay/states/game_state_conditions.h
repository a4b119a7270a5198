#pragma once

#include "core/ownership.h"
#include "engine/behaviour/behaviour_task.h"
#include "gameplay/states/game_state_variables.h"

// The conditions and setters over the game-state tree's variables.

namespace zavudu {

class Context;

/// Success exactly when "variable" equals "compareTo"; asked every tick.
template <class T>
class CompareVariable : public engine::ConditionalTask {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Require("variable", variable_);
    fields.Require("compareTo", compareTo_);
  }

 private:
  void OnReset() override { variable_ = compareTo_ = {}; }
  engine::TaskStatus OnUpdate() override {
    return engine::SuccessIf(variable_.Value() == compareTo_.Value());
  }

  engine::SharedVariable<T> variable_;
  engine::SharedVariable<T> compareTo_;
};

class CompareLevelProgress final : public CompareVariable<LevelProgress> {};
class CompareLevelType final : public CompareVariable<GameStateEnum> {};
class CompareEndScreenType final : public CompareVariable<EndScreenType> {};

/// Copies "boolValue" into "storeResult" as it starts; succeeds at once.
template <class T>
class SetVariable : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Require("boolValue", boolValue_);
    fields.Require("storeResult", storeResult_);
  }

 private:
  void OnReset() override { boolValue_ = {}; }
  void OnStart() override { storeResult_.SetValue(boolValue_.Value()); }

  engine::SharedVariable<T> boolValue_;
  engine::SharedVariable<T> storeResult_;
};

class SetLevelProgress final : public SetVariable<LevelProgress> {};
class SetLevelType final : public SetVariable<GameStateEnum> {};
class SetEndScreenType final : public SetVariable<EndScreenType> {};

/// Copies "newHudState" into "storeHudState" as it starts.
class SetNewHudState final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Require("newHudState", newHudState_);
    fields.Require("storeHudState", storeHudState_);
  }

 private:
  void OnStart() override { storeHudState_.SetValue(newHudState_.Value()); }

  SharedHudStateVariable newHudState_;
  SharedHudStateVariable storeHudState_;
};

/// Success when the flag's present value equals "compareTo". The flag is read from the services of
/// the context on top of the holder's stack when the task started, never creating one; a missing
/// service makes it false.
class CompareLogicFlag final : public engine::ConditionalTask {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Require("variable", variable_);
    fields.Add("compareTo", compareTo_);
  }

  /// The flag's value in `context`.
  static bool Evaluate(LogicFlag flag, Context& context);

 private:
  void OnReset() override { variable_ = {}, compareTo_ = {}; }
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

  LogicFlagVariable variable_;
  engine::SharedBool compareTo_;
  Ref<Context> context_;
};

}  // namespace zavudu
