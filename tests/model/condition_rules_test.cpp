/*
 * Tests when a conditional object holds, given the stored statuses and the rules of its
 * conditions. The fixture writes one object with any number of conditions, sets statuses through a
 * command and evaluates the object anew at each question. The tests go through the comparisons
 * with their bounds, the grouping of conditions, and conditions that count from the moment of
 * activation.
 */
#include "foundation/text/format.h"
#include "model/conditions/condition_commands.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/schema/condition_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

// Every condition belongs to object 1 and type 1, so a test states just what differs: the type's
// comparison and the condition's own fields.
class ConditionRules : public RulesTest {
 protected:
  /// Gives conditional object 1 these conditions, all of type 1.
  void LoadObject(std::string_view type, const std::vector<std::string>& conditions) {
    std::string rows;
    int id = 0;
    for (const std::string& condition : conditions) {
      rows += Format(R"({0}{{"id": {1}, "conditional_object_id": 1, "condition_type": 1, {2}}})",
                     rows.empty() ? "" : ",", ++id, condition);
    }
    LoadRules(Format(R"("conditional_objects": [{{"id": 1}}], "conditions": [{0}],
                        "condition_types": [{{"id": 1, "key_id": "k", {1}}}])",
                     rows, type));
  }

  // The object id 0 is for conditions that name no object; the counter is told apart by type and
  // object together.
  void SetStatus(int64_t status, int32_t object = 0) {
    Run(SetConditionStatusCommand{
        .statuses = {{.EntryId = object, .Status = status, .TypeId = 1}}});
  }

  bool Holds() {
    return ConditionsSharedLogicUtils::CheckObject(
        SharedConditionArgs::Object(Model(), *permanent_->GetSharedObject<ITimeManager>(),
                                    Store().Get<ConditionalObjectsEntry>(1)));
  }
};

TEST_F(ConditionRules, AStatusIsComparedWithBothBounds) {
  struct Case {
    const char* type;
    const char* condition;
    std::vector<int> passing;
  };
  // Comparison 0 is equality, 1 is "at least" and 2 is "more than". The upper bound is excluded
  // unless its own comparison is 1: from 3 to 5 passes 3 and 4, while type 2 with an inclusive
  // maximum passes 4 and 5. A lower bound of 0, bounds in the wrong order and an unknown
  // comparison pass nothing.
  const Case cases[] = {
      {R"("comparison_type": 0)", R"("status": 3)", {3}},
      {R"("comparison_type": 0)", R"("status": 3, "negative": 1)", {0, 1, 2, 4, 5, 6}},
      {R"("comparison_type": 1)", R"("status": 5)", {5, 6}},
      {R"("comparison_type": 1)", R"("status": 0)", {}},
      {R"("comparison_type": 1)", R"("status": 3, "status_max": 5)", {3, 4}},
      {R"("comparison_type": 1)", R"("status": 3, "status_max": 2)", {}},
      {R"("comparison_type": 2, "comparison_type_max": 1)",
       R"("status": 3, "status_max": 5)",
       {4, 5}},
      {R"("comparison_type": 7)", R"("status": 3)", {}}};
  for (const auto& [type, condition, passing] : cases) {
    LoadObject(type, {condition});
    std::vector<int> passed;
    // The status runs from below the lowest to above the highest nonzero bound in the table, so an
    // error of one at either end changes the list.
    for (int status = 0; status <= 6; ++status) {
      SetStatus(status);
      if (Holds()) passed.push_back(status);
    }
    EXPECT_EQ(passed, passing) << type << ", " << condition;
  }
}

// A condition with logic 1 ends its group, so the rows read as (1 and 2) or 3.
TEST_F(ConditionRules, OneGroupOfConditionsIsEnough) {
  LoadObject(R"("object_type": "offers")",
             {R"("object_id": 1, "status": 1)", R"("object_id": 2, "status": 1, "logic": 1)",
              R"("object_id": 3, "status": 1, "logic": 1)"});
  for (int bits = 0; bits < 8; ++bits) {
    // Bit i is the status of object i + 1. The value 3 sets objects 1 and 2, and from 4 on object
    // 3 is set, which is enough alone; 0, 1 and 2 complete no group.
    for (int i = 0; i < 3; ++i) SetStatus(bits >> i & 1, i + 1);
    EXPECT_EQ(Holds(), bits >= 3) << bits;
  }
  Run(SetConditionStatusCommand{.statuses = {{.EntryId = 2, .Remove = true, .TypeId = 1}}});
  // Counters are stored under the type's key and the object id, and a removal deletes the entry
  // instead of setting it to 0.
  EXPECT_EQ(Model().GetNodes<ConditionCounterSharedModel>().Keys(),
            (std::vector<std::string>{"k_1", "k_3"}));
}

TEST_F(ConditionRules, ARelativeConditionCountsFromItsLastActivation) {
  LoadObject(R"("comparison_type": 1, "relative": 1)", {R"("status": 3)"});
  EXPECT_FALSE(Holds());
  // One unknown id refuses the whole command. The next refusal proves it: object 1 was in the same
  // list and is still not active.
  EXPECT_EQ(Refusal(ActivateConditionalObjectCommand{.ids = {1, 9}}),
            "Conditional object 9 not defined! ");
  EXPECT_EQ(Refusal(DeactivateConditionalObjectCommand{.ids = {1}}),
            "Conditional object 1 not active!");

  SetStatus(10);
  // Activation remembers the status 10, so 12 counts as 2 and 13 as the required 3. Activating
  // again at 13 moves the start, and the condition has to be earned anew.
  Run(ActivateConditionalObjectCommand{.ids = {1}});
  SetStatus(12);
  EXPECT_FALSE(Holds());
  SetStatus(13);
  EXPECT_TRUE(Holds());
  Run(ActivateConditionalObjectCommand{.ids = {1}});
  EXPECT_FALSE(Holds());
  EXPECT_TRUE(Run(DeactivateConditionalObjectCommand{.ids = {1}}));
}

// With no condition there is no start to remember, so activation is accepted but leaves nothing in
// the model.
TEST_F(ConditionRules, AnObjectWithoutConditionsHoldsAndIsNotStored) {
  LoadObject(R"("relative": 1)", {});
  Run(ActivateConditionalObjectCommand{.ids = {1}});
  EXPECT_TRUE(Holds());
  EXPECT_TRUE(Model().GetNodes<ConditionalObjectSharedModel>().empty());
}

}  // namespace
}  // namespace zavudu::testing
